pragma ComponentBehavior: Bound

import QtQuick
import Wrenfall

// Announces the ranks just reached, one after another. A tap opens the achievements.
Item {
    id: root

    required property AchievementsContext context
    // While set, the ranks wait: for a screen whose first lines the toast would cover.
    property bool held: false

    readonly property AchievementEntry entry: context.NewAchievements.Count > 0
                                              ? context.NewAchievements.ContextAt(0) as AchievementEntry : null

    // The one announced last, which stays written on the toast while it fades out.
    property string lastIcon
    property string lastName

    anchors.fill: parent
    onEntryChanged: {
        if (entry) {
            lastIcon = entry.AchievementIcon
            lastName = entry.AchievementName
        }
    }

    Toast {
        id: toast

        objectName: "newAchievement"
        shown: root.entry !== null && !root.held
        icon: root.entry ? root.entry.AchievementIcon : root.lastIcon
        title: Loca.phrase("AchievementNew")
        text: root.entry ? root.entry.AchievementName : root.lastName

        Pressable {
            objectName: "open"
            anchors.fill: parent
            enabled: root.entry !== null
            accessibleName: toast.text
            onClicked: {
                const entry = root.entry
                entry.OnOpenPopup()
                entry.OnRemoveFromNew()
            }
        }
    }

    // Each stays for a few seconds of game time, and the next follows. A wait of the game's, not of Qt's: an animation
    // that only waits would have a toast left alone drawn at the full rate.
    BeatLoop {
        running: root.entry !== null && !root.held
        settles: false
        seconds: 4

        onLooped: {
            if (root.entry)
                root.entry.OnRemoveFromNew()
        }
    }
}
