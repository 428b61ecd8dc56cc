pragma ComponentBehavior: Bound
import QtQuick
import Wrenfall

// A fixed number of floating texts. Each comes back by itself when it has risen.
Item {
    id: root

    property int numInstances: 20
    property var unusedInstances: []

    // The text that has waited longest; none when all are in use.
    function popInstance() { return unusedInstances.shift() ?? null }
    function pushInstance(instance) { unusedInstances.push(instance) }

    Repeater {
        model: root.numInstances

        FloatingText {
            id: instance
            Component.onCompleted: root.pushInstance(instance)
            onLanded: root.pushInstance(instance)
        }
    }
}
