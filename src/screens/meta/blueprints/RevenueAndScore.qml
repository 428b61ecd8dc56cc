import QtQuick
import Wrenfall

// What a blueprint earns and its score, which its view model joins as "$1/10", in words that say which is which.
Label {
    id: root

    // "$1/10", or a finished text such as the preview's hint.
    required property string revenue
    // The phrase that names both, such as "Earns {0} · score {1}".
    property string format: "BlueprintRevenueAndScore"

    readonly property var parts: revenue.split("/")

    text: parts.length === 2 ? Loca.format(format, parts[0], parts[1]) : revenue
}
