pragma ComponentBehavior: Bound
import QtQuick
import Wrenfall

// What the ads put over the whole game, the loading screen included.
Item {
    id: root

    required property ShopServices context

    anchors.fill: parent

    PopupHolder {
        open: root.context.Offers.IsOpen
        context: root.context.Offers

        StandInOfferWallPopup {}
    }

    PopupHolder {
        open: root.context.Consent.IsPopupShown
        context: root.context.Consent

        ConsentPopup {}
    }

    PopupHolder {
        open: root.context.Videos.IsPlaying
        context: root.context.Videos

        StandInVideo {}
    }
}
