import QtQuick
import Wrenfall

// One way of signing in, and the button that signs in or out with it.
ListRow {
    id: root

    required property AuthContext context

    objectName: context.AuthMethod
    implicitHeight: 60
    icon: !context.DisplayIcon ? "" : context.SignInIcon !== "" ? context.SignInIcon : "Social/" + context.AuthMethod
    title: Loca.format(context.Format, context.AuthMethod)
    caption: !context.SignedIn ? ""
           : context.Username !== "" ? Loca.format("KynSignedInAs", context.Username) : Loca.phrase("KynSignedIn")

    // The row follows its provider while it is shown.
    ContextHolderUpdater {
        context: root.context
    }

    GameButton {
        objectName: "toggle"
        compact: true
        kind: root.context.SignedIn ? GameButton.Quiet : GameButton.Free
        phrase: root.context.SignedIn ? "KynSignOut" : "KynSignIn"
        onClicked: root.context.ToggleSignInOut()
    }
}
