import QtQuick

// Selects the tab of a name, while the tabs can be used. An empty name changes nothing.
QtObject {
    id: root

    required property Item tabs
    property string name

    readonly property Binding selection: Binding {
        target: root.tabs
        property: "selectedTab"
        value: root.name
        when: root.name !== "" && root.tabs.visible && root.tabs.enabled
        restoreMode: Binding.RestoreNone
    }
}
