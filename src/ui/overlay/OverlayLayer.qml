import QtQuick
import Wrenfall

// Carries tooltips, drop-down lists, floating texts and toasts. It is the last child of the root layout.
Item {
    id: root

    anchors.fill: parent
    Component.onCompleted: {
        Overlay.layer = root
        Overlay.textPool = pool
        Overlay.tooltips = true
        Overlay.multiBuyPressed = false
    }

    TextPool { id: pool }

    Toast {
        id: toast
        objectName: "toast"
        shown: toastTime.running
    }

    Timer {
        id: toastTime
        interval: 3000
    }

    UnopenedLinks {
        onNotOpened: Overlay.toast(Loca.phrase("KitLinkNotOpened"), "")
    }

    Connections {
        target: Overlay

        function onToast(text, sprite) {
            toast.text = text
            toast.icon = sprite
            toastTime.restart()
        }
    }
}
