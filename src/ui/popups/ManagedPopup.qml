import QtQuick
import Wrenfall

// Shows its popup while a manager has that name open, with the view model that the manager was given for it.
ActiveSetterByPositioning {
    id: root

    required property PopupManager manager
    required property string name
    // Bind it for a popup that is opened without a view model.
    property Context context: target?.Content ?? null
    property alias needsContext: holder.needsContext
    default property alias layout: holder.layout

    readonly property PopupTarget target: manager?.Target(name) ?? null

    anchors.fill: parent
    value: target?.IsOpen ?? false

    PopupHolder {
        id: holder
        open: root.value || (root.target?.UseOffset ?? false)
        context: root.context
    }
}
