pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wrenfall

// The account tab: the ways of signing in and what to do with the account at the left, its saves at the right.
RowLayout {
    id: root

    required property KynContext context

    objectName: "signIn"
    spacing: Theme.gapLarge

    ColumnLayout {
        Layout.preferredWidth: 340
        Layout.maximumWidth: 340
        Layout.alignment: Qt.AlignTop
        spacing: Theme.gap

        SectionLabel { phrase: "KynSignInHeader" }

        Paragraph { phrase: "KynSignInText" }

        ColumnLayout {
            objectName: "rows"
            Layout.fillWidth: true
            spacing: Theme.gapSmall

            PooledRepeater {
                model: root.context.AuthOverview.AuthProviders

                KynAuthRow {
                    Layout.fillWidth: true
                }
            }
        }

        ListRow {
            objectName: "emailRow"
            implicitHeight: 60
            Layout.fillWidth: true
            icon: "Sprites/Mail"
            title: Loca.phrase("Email")
            caption: root.context.EmailAuth.SignedIn ? root.context.EmailAuth.Mail : Loca.phrase("EmailSignInHint")

            GameButton {
                objectName: "email"
                kind: root.context.EmailAuth.SignedIn ? GameButton.Quiet : GameButton.Free
                compact: true
                busy: root.context.EmailAuth.SyncInProgress
                phrase: root.context.EmailAuth.SignedIn ? "KynSignOut" : "KynSignIn"
                onClicked: root.context.EmailAuth.OnOpenLogin()
            }
        }

        SectionLabel {
            Layout.topMargin: Theme.gap
            phrase: "KynAccountHeader"
        }

        // One row, placed by hand: a layout kept the buttons' widths for the words of the language before a switch.
        // Where the row is short, the buttons give up width alike, and a long name wraps inside its button rather
        // than push the last one out of the popup.
        Item {
            id: accountButtons
            objectName: "accountButtons"

            readonly property real buttonsWidth: newSave.implicitWidth + support.implicitWidth
                                                 + deleteAccount.implicitWidth
            readonly property real buttonsRoom: Math.max(0, width - 2 * Theme.gap)
            readonly property real squeeze: buttonsWidth > buttonsRoom ? buttonsRoom / buttonsWidth : 1

            Layout.fillWidth: true
            implicitWidth: buttonsWidth + 2 * Theme.gap
            implicitHeight: Math.max(newSave.implicitHeight, support.implicitHeight, deleteAccount.implicitHeight)

            GameButton {
                id: newSave
                objectName: "newSave"
                width: Math.max(56, Math.floor(implicitWidth * accountButtons.squeeze))
                kind: GameButton.Quiet
                compact: true
                phrase: "KynNewSave"
                busy: root.context.IsLoading
                onClicked: root.context.OnNewSavegame()
            }

            GameButton {
                id: support
                objectName: "support"
                x: newSave.width + Theme.gap
                width: Math.max(56, Math.floor(implicitWidth * accountButtons.squeeze))
                kind: GameButton.Quiet
                compact: true
                glyph: "Mail"
                phrase: "KynSupport"
                onClicked: root.context.SendEmailToSupport(Loca.phrase("KynSupportSubject"), Loca.phrase("KynSupportBody"), "")
            }

            GameButton {
                id: deleteAccount
                objectName: "deleteAccount"
                x: support.x + support.width + Theme.gap
                width: Math.max(56, Math.floor(implicitWidth * accountButtons.squeeze))
                kind: GameButton.Danger
                compact: true
                phrase: "KynDeleteAccount"
                onClicked: root.context.OnOpenDeleteKynUser()
            }
        }
    }

    Divider {
        vertical: true
        Layout.fillHeight: true
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.gap

        ContextHolder {
            Layout.fillWidth: true
            Layout.fillHeight: true
            context: root.context.SaveGames

            KynSavesList {
                overlay: root.context
            }
        }

        RowLayout {
            objectName: "socials"
            Layout.alignment: Qt.AlignRight
            spacing: Theme.gapSmall

            PooledRepeater {
                model: root.context.Socials

                IconButton {
                    required property SocialLinkContext context

                    objectName: "social" + context.Method
                    icon: context.Icon
                    accessibleName: Loca.phrase(context.Cta)
                    tooltip: Loca.phrase(context.Cta)
                    onClicked: context.OnClick()
                }
            }
        }
    }
}
