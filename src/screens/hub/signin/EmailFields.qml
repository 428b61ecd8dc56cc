import QtQuick
import QtQuick.Layouts
import Wrenfall

// The fields of an e-mail form, each shown where the form asks for it.
ColumnLayout {
    id: root

    required property KynEmailContext context
    property bool asksForCode: false
    property bool asksToRepeat: false
    property string passwordLabel: Loca.phrase("EmailPassword")

    signal typed

    Layout.fillWidth: true
    spacing: Theme.gap

    InputField {
        objectName: "mail"
        Layout.fillWidth: true
        label: Loca.phrase("EmailAddress")
        placeholder: Loca.phrase("EmailAddressHint")
        value: root.context.Mail
        selectsPrefilled: true
        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        onEdited: text => {
            root.context.Mail = text
            root.typed()
        }
    }

    InputField {
        objectName: "code"
        Layout.fillWidth: true
        visible: root.asksForCode
        label: Loca.phrase("EmailCode")
        placeholder: Loca.phrase("EmailCodeHint")
        value: root.context.Token
        inputMethodHints: Qt.ImhDigitsOnly
        onEdited: text => {
            root.context.Token = text
            root.typed()
        }
    }

    InputField {
        objectName: "password"
        Layout.fillWidth: true
        label: root.passwordLabel
        secret: true
        value: root.context.Password
        onEdited: text => {
            root.context.Password = text
            root.typed()
        }
    }

    InputField {
        objectName: "repeat"
        Layout.fillWidth: true
        visible: root.asksToRepeat
        label: Loca.phrase("EmailPasswordRepeat")
        secret: true
        value: root.context.PasswordConfirm
        onEdited: text => {
            root.context.PasswordConfirm = text
            root.typed()
        }
    }

    Caption {
        Layout.fillWidth: true
        visible: root.asksToRepeat
        phrase: "EmailPasswordRule"
        color: Theme.inkSoft
        wraps: true
    }
}
