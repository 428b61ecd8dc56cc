import QtQuick
import Wrenfall

// An invitation to look elsewhere: to another game of ours, or to the players' community.
PopupFrame {
    id: root

    required property IAPPopupContext context
    // "CrossPromo" or "DiscordPromo": the phrases and the commands of the invitation.
    required property string kind

    objectName: kind === "CrossPromo" ? "crossPromo" : "communityPromo"
    title: Loca.phrase(kind + "Title")
    icon: kind === "CrossPromo" ? "Sprites/Logo" : "Sprites/Friend"
    preferredWidth: 460
    closesOnBack: true
    onCloseRequested: kind === "CrossPromo" ? context.OnCrossPromoDecline() : context.OnDiscordPromoDecline()

    Paragraph { phrase: root.kind + "Text" }

    buttons: [
        PopupButton {
            objectName: "decline"
            kind: GameButton.Quiet
            phrase: "InvitationDecline"
            onClicked: root.closeRequested()
        },
        PopupButton {
            objectName: "accept"
            icon: "Glyphs/Link"
            phrase: root.kind + "Link"
            onClicked: root.kind === "CrossPromo" ? root.context.OnCrossPromoLink() : root.context.OnDiscordPromoLink()
        }
    ]
}
