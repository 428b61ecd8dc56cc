import QtQuick
import QtQuick.Layouts
import Wrenfall

// One line to type into, with its name above and what is wrong below.
ColumnLayout {
    id: root

    // Shown whenever it changes. Hand `edited` back to the view model.
    property alias value: setter.value
    property alias isLocaKey: setter.isLocaKey
    readonly property string text: getter.value
    property string label
    property string placeholder
    property string error
    property bool secret: false
    property alias maximumLength: input.maximumLength
    property alias inputMethodHints: input.inputMethodHints
    property alias readOnly: input.readOnly
    // What the field holds when it first takes focus is selected, so that typing it again replaces it.
    property bool selectsPrefilled: false
    property bool typedHere: false

    signal edited(string text)
    signal accepted
    signal editingFinished

    function takeFocus() { input.forceActiveFocus() }

    Layout.fillHeight: false
    spacing: Theme.gapSmall

    // After the press that gave the focus has placed the cursor.
    Timer {
        id: selectLater
        interval: 0
        onTriggered: input.selectAll()
    }

    TextFieldSetter {
        id: setter
        field: input
    }

    TextFieldGetter {
        id: getter
        field: input
        onEdited: {
            root.typedHere = true
            root.edited(input.text)
        }
    }

    Caption {
        Layout.fillWidth: true
        visible: text !== ""
        text: root.label
        font.weight: Font.DemiBold
    }

    Box {
        Layout.fillWidth: true
        implicitWidth: 180
        implicitHeight: 36
        color: root.enabled && !input.readOnly ? Theme.paper : Theme.inset
        borderWidth: Theme.outline
        borderColor: root.error !== "" ? Theme.loss : input.activeFocus ? Theme.ink : Theme.mutedLip

        Label {
            anchors.fill: input
            leftPadding: Theme.gapSmall
            verticalAlignment: Text.AlignVCenter
            visible: input.displayText === ""
            text: root.placeholder
            color: Theme.inkFaint
        }

        TextInput {
            id: input
            objectName: "input"
            anchors.fill: parent
            anchors.leftMargin: Theme.gap
            anchors.rightMargin: reveal.visible ? reveal.width : Theme.gap
            leftPadding: Theme.gapSmall
            verticalAlignment: TextInput.AlignVCenter
            clip: true
            activeFocusOnTab: true
            selectByMouse: true
            echoMode: root.secret && !reveal.selected ? TextInput.Password : TextInput.Normal
            color: Theme.ink
            selectionColor: Theme.gold
            selectedTextColor: Theme.ink
            font.family: Theme.textFont
            font.pixelSize: Theme.bodySize
            font.weight: Font.Medium
            Accessible.role: Accessible.EditableText
            Accessible.name: root.label !== "" ? root.label : root.placeholder
            Accessible.passwordEdit: root.secret
            onAccepted: root.accepted()
            onEditingFinished: root.editingFinished()
            onVisibleChanged: focus = false
            onActiveFocusChanged: {
                if (activeFocus && root.selectsPrefilled && !root.typedHere)
                    selectLater.restart()
            }

            HoverHandler {
                enabled: Pointer.moving || hovered
                cursorShape: Qt.IBeamCursor
            }
        }

        IconButton {
            id: reveal
            objectName: "reveal"
            anchors.right: parent.right
            width: height
            height: parent.height
            visible: root.secret
            accessibleName: Loca.phrase("KitShowPassword")
            glyph: "Eye"
            color: selected ? Theme.ink : Theme.inkFaint
            onClicked: selected = !selected
        }
    }

    Caption {
        objectName: "error"
        Layout.fillWidth: true
        visible: text !== ""
        text: root.error
        color: Theme.loss
        wraps: true
    }
}
