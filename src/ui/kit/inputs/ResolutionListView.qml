import QtQuick
import Wrenfall

// Offers the usual window sizes that fit the screen.
DropDown {
    id: root

    property size current
    readonly property var usual: [[800, 480], [1024, 600], [1280, 720], [1600, 900], [1920, 1080], [2560, 1440], [3840, 2160]]
    readonly property var sizes: usual.map(sides => Qt.size(sides[0], sides[1]))
        .filter((size, index) => index === 0 || size.width <= root.Screen.width && size.height <= root.Screen.height)

    signal sizeChosen(size size)

    options: sizes.map(size => size.width + " x " + size.height)
    currentIndex: sizes.findIndex(size => size.width === current.width && size.height === current.height)
    onChosen: index => sizeChosen(sizes[index])
}
