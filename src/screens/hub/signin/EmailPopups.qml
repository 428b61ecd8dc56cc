pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wrenfall

// The e-mail forms, on the hub's popup manager: sign in, register, ask for a code, set a new password.
Item {
    id: root

    required property PopupManager manager

    anchors.fill: parent

    ManagedPopup {
        manager: root.manager
        name: "EmailLogin"

        EmailForm {
            id: login

            objectName: "emailLogin"
            actionPhrase: "EmailSignIn"
            onAct: context.OnLogin()

            EmailFields {
                context: login.context
                onTyped: login.touched = true
            }

            RowLayout {
                Layout.fillWidth: true

                LinkButton {
                    objectName: "forgot"
                    phrase: "EmailForgotPassword"
                    onClicked: login.context.OnOpenPasswordReset()
                }

                Spacer {}

                LinkButton {
                    objectName: "register"
                    phrase: "EmailCreateAccount"
                    onClicked: login.context.OnOpenRegistration()
                }
            }
        }
    }

    ManagedPopup {
        manager: root.manager
        name: "EmailRegistration"

        EmailForm {
            id: registration

            objectName: "emailRegistration"
            actionPhrase: "EmailRegister"
            onAct: context.OnRegister()

            Paragraph {
                phrase: "EmailRegistrationText"
                color: Theme.inkSoft
            }

            EmailFields {
                context: registration.context
                asksToRepeat: true
                onTyped: registration.touched = true
            }

            LinkButton {
                objectName: "signIn"
                phrase: "EmailHaveAccount"
                onClicked: registration.context.OnOpenLogin()
            }
        }
    }

    ManagedPopup {
        manager: root.manager
        name: "EmailReset"

        EmailForm {
            id: reset

            objectName: "emailReset"
            actionPhrase: "EmailSendCode"
            onAct: context.OnResetPassword()

            Paragraph {
                phrase: "EmailResetText"
                color: Theme.inkSoft
            }

            InputField {
                objectName: "mail"
                Layout.fillWidth: true
                label: Loca.phrase("EmailAddress")
                placeholder: Loca.phrase("EmailAddressHint")
                value: reset.context.Mail
                selectsPrefilled: true
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                onEdited: text => {
                    reset.context.Mail = text
                    reset.touched = true
                }
            }

            LinkButton {
                objectName: "haveCode"
                phrase: "EmailHaveCode"
                onClicked: reset.context.OnOpenPasswordTokenReset()
            }
        }
    }

    ManagedPopup {
        manager: root.manager
        name: "EmailTokenReset"

        EmailForm {
            id: tokenReset

            objectName: "emailTokenReset"
            actionPhrase: "EmailSetPassword"
            onAct: context.OnConfirmResetPassword()

            Paragraph {
                phrase: "EmailTokenResetText"
                color: Theme.inkSoft
            }

            EmailFields {
                context: tokenReset.context
                asksForCode: true
                asksToRepeat: true
                passwordLabel: Loca.phrase("EmailNewPassword")
                onTyped: tokenReset.touched = true
            }
        }
    }
}
