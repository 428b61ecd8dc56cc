import QtQuick
import Wrenfall

// A share from 0 to 1 around its children.
Arc {
    implicitWidth: 48
    implicitHeight: 48
    thickness: 5
    color: Theme.green
    trackColor: Theme.track
    Accessible.role: Accessible.ProgressBar
}
