import QtQuick
import Wrenfall

// Plays a video, and has its provider grant the reward.
GameButton {
    id: root

    // A view model that is also an IVideoRewardProvider.
    required property QtObject provider
    // Empty for the provider's.
    property string placement
    // One that holds "Speed" makes it a speed-boost button.
    property string premiumShopTab

    objectName: "video"
    phrase: "WatchVideo"
    icon: video.VideoButtonImage
    onClicked: video.OnClick()

    ShowAdButton {
        id: video
        provider: root.provider
        placement: root.placement
        premiumShopTab: root.premiumShopTab
        active: root.visible
    }
}
