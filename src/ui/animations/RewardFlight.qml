import QtQuick
import Wrenfall

// Place it where a reward is shown, above whatever would clip or hide it on its way.
RewardReceivedAnimation {
    id: root

    implicitWidth: 56
    implicitHeight: 56

    FlyingIconSprite {
        objectName: "flyingReward"
        context: root.icon
        size: root.width
    }
}
