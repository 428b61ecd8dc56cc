import QtQuick
import Wrenfall

// The sentence under a row of gem packages that says the store sells nothing in this version. A price tapped above it
// is answered by `point()`, which flashes it, rather than by a toast that would say it again.
Paragraph {
    id: root

    function point() {
        colour.flash = false
        colour.flash = true
    }

    objectName: "noStore"
    phrase: "GemShopNoStore"
    color: colour.color
    centered: true

    FailColorSetter {
        id: colour
        okColor: Theme.inkSoft
    }
}
