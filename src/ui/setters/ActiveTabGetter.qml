import QtQuick

// The name of the selected tab, or of the default one while none is selected.
QtObject {
    property string selectedTab
    property string defaultTab
    readonly property string value: selectedTab !== "" ? selectedTab : defaultTab
}
