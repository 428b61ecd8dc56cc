import QtQuick
import Wrenfall

// Makes its child only while `active` holds. It stands in for Loader, which in Qt 6.4 cannot make bound components.
ContextHolder {
    needsContext: false
}
