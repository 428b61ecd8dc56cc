import QtQuick
import Wrenfall

// The name on a row or card.
Heading {
    size: Theme.subHeadingSize
}
