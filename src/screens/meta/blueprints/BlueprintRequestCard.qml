import QtQuick
import QtQuick.Layouts
import Wrenfall

// The weekly booster pack of the highest VIP rank: the event to ask for, and the request or the time until it.
Inset {
    id: root

    required property BlueprintRequestContext context

    readonly property bool isVip: context.HasRequestRank
    // The request itself is for the highest ranks only, whatever the panel thinks of the timer.
    readonly property RequestVIPBoosterButton vipGate: RequestVIPBoosterButton {}

    objectName: "packRequest"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        RowLayout {
            spacing: Theme.gapSmall

            Picture {
                sprite: "Sprites/VipPoints"
                size: 20
            }

            SubHeading {
                Layout.fillWidth: true
                phrase: "PackRequestTitle"
            }
        }

        Caption {
            Layout.fillWidth: true
            wraps: true
            text: root.isVip ? Loca.phrase("PackRequestText") : Loca.format("PackRequestVipOnly", root.context.VipRank)
        }

        VIPPackSetList {
            objectName: "packEvents"
            Layout.fillWidth: true
            visible: root.isVip
            currentIndex: root.context.ActiveSetIndex
            onChosen: index => root.context.ActiveSetIndex = index
        }

        GameButton {
            objectName: "requestPack"
            Layout.fillWidth: true
            visible: root.isVip
            compact: true
            phrase: "PackRequest"
            reason: !root.vipGate.Interactable ? Loca.format("PackRequestVipOnly", root.context.VipRank)
                    : root.context.RequestAvailable ? "" : Loca.format("PackRequestWait", root.context.TimeValue)
            onClicked: root.context.RequestPack()
        }

        Caption {
            objectName: "timer"
            Layout.fillWidth: true
            visible: root.isVip && !root.context.TimerExpired
            text: Loca.format("PackRequestWait", root.context.TimeValue)
        }

        GameButton {
            objectName: "openVip"
            Layout.fillWidth: true
            visible: !root.isVip
            kind: GameButton.Quiet
            compact: true
            phrase: "PackRequestSeeVip"
            onClicked: root.context.OpenVIPOverlay()
        }
    }
}
