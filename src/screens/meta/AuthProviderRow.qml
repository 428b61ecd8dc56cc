import QtQuick
import Wrenfall

// One way of signing in: whether it is signed in, the switch, and its achievements and leaderboards.
ListRow {
    id: root

    required property AuthProviderContext context

    objectName: context.AuthName !== "" ? context.AuthName : "provider"
    icon: context.Image !== "" ? context.Image : "Sprites/Friend"
    title: context.AuthName
    caption: Loca.phrase(context.IsSignedIn ? "AuthSignedIn" : "AuthSignedOut")

    IconButton {
        objectName: "achievements"
        visible: root.context.AchievementImage !== ""
        icon: root.context.AchievementImage
        accessibleName: Loca.phrase("AuthAchievements")
        tooltip: accessibleName
        onClicked: root.context.OnAchievements()
    }

    IconButton {
        objectName: "leaderboards"
        visible: root.context.LeaderboardImage !== ""
        icon: root.context.LeaderboardImage
        accessibleName: Loca.phrase("AuthLeaderboards")
        tooltip: accessibleName
        onClicked: root.context.OnLeaderboards()
    }

    GameButton {
        objectName: root.context.IsSignedIn ? "signOut" : "signIn"
        compact: true
        kind: root.context.IsSignedIn ? GameButton.Quiet : GameButton.Free
        phrase: root.context.IsSignedIn ? "AuthSignOut" : "AuthSignIn"
        accessibleName: text + " " + root.context.AuthName
        onClicked: root.context.IsSignedIn ? root.context.OnSocialSignOut() : root.context.OnSocialSignIn()
    }
}
