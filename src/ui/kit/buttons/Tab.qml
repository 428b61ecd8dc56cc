import QtQuick
import QtQuick.Layouts
import Wrenfall

// One of `Tabs`. They share the row's width in proportion to what they need.
Pressable {
    id: root

    required property string name
    property alias phrase: label.phrase
    property alias text: label.text
    property alias icon: label.sprite
    // Something new waits behind it; with a count, that many things.
    property bool dot: false
    property int count: 0

    // A row of tabs heads its page: what a tab explains opens over the page, not over what lies above it.
    tooltipBelow: true

    readonly property Tabs tabs: parent as Tabs
    readonly property bool hudStyle: tabs ? tabs.hudStyle : false
    property bool current: tabs ? tabs.current === name : false

    objectName: name
    implicitWidth: Math.max(label.implicitWidth + 2 * Theme.gap, hudStyle ? 144 : 64)
    implicitHeight: hudStyle ? Theme.touch : 34
    Layout.fillWidth: true
    accessibleName: text
    Accessible.role: Accessible.PageTab
    Accessible.selected: current
    onClicked: tabs?.select(name)

    Box {
        anchors.fill: parent
        radius: root.hudStyle ? Theme.radius : 6
        color: root.current ? (root.hudStyle ? Theme.card : Theme.hud)
             : root.usable && root.hovered ? (root.hudStyle ? Theme.hudWell : Theme.hairline)
             : root.hudStyle ? Theme.shade : Theme.inset
    }

    IconLabel {
        id: label
        anchors.fill: parent
        anchors.margins: 3
        anchors.topMargin: (root.hudStyle ? 6 : 4) + (root.down ? 2 : 0)
        centered: true
        opacity: root.usable || root.current ? 1 : 0.5
        greyed: !root.usable && !root.current
        color: root.current === root.hudStyle ? Theme.ink : Theme.card
        size: root.hudStyle ? Theme.subHeadingSize : Theme.bodySize - 1
        iconSize: root.hudStyle ? 26 : 20
        spacing: root.hudStyle ? Theme.gap : Theme.gapSmall
        font.family: root.hudStyle ? Theme.headingFont : Theme.textFont
        // Four names share a narrow panel: a smaller name reads better than a cut one.
        minimumSize: root.hudStyle ? Theme.captionSize : 10
    }

    NotificationDot {
        visible: root.dot || root.count > 0
        count: root.count
    }
}
