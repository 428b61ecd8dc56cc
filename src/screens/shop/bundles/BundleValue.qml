import QtQuick
import Wrenfall

// How many times its price a bundle is worth, when that is worth saying.
Chip {
    required property BundleContext context

    objectName: "value"
    visible: context.Value > 1
    color: Theme.gold
    text: Loca.format("BundleValueFormat", context.Value)
}
