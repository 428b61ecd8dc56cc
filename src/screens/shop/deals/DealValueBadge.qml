import QtQuick
import Wrenfall

// What a deal gives beyond the usual, worded by its kind: "20% extra", "30% off", "Free gems".
Chip {
    required property GemPackageEntry context
    // The phrase of the wording, whose {0} is the share.
    property string format: "ForFreeFormat"

    objectName: "valueBadge"
    visible: context.FreePercent > 0 && format !== ""
    color: Theme.gold
    text: Loca.format(format, Loca.percent(context.FreePercent))
}
