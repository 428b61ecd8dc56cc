import QtQuick
import QtQuick.Layouts

// As wide as the stretch from x to y of its parent's width, both from 0 to 1.
Item {
    property point anchorPos

    implicitWidth: (anchorPos.y - anchorPos.x) * (parent?.width ?? 0)
    Layout.minimumWidth: implicitWidth
}
