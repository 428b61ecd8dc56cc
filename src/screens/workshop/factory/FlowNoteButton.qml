import QtQuick
import Wrenfall

// The sign beside a factory's figures of a cycle that says what their brackets are, on a hover or a tap. It shows only
// while the vendors also sell out of storage, which is when there are brackets.
IconButton {
    id: root

    required property FactoryStorageContext storage

    objectName: "flowNote"
    visible: storage.FlowNote !== ""
    implicitWidth: 24
    implicitHeight: 24
    iconSize: 16
    glyph: "Question"
    accessibleName: Loca.phrase("FactoryFlowNoteName")
    tooltip: storage.FlowNote
    onClicked: root.explain()
}
