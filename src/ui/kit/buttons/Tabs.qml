import QtQuick
import QtQuick.Layouts
import Wrenfall

// A row of `Tab`s. With `activeTab` bound the view model decides which one is current; without, the row does.
RowLayout {
    id: root

    property string activeTab
    property string defaultTab
    // Shows only the first so many tabs; negative shows all.
    property int tabCount: -1
    // The large tabs along the window's edge, on the workshop's colour.
    property bool hudStyle: false
    property string selectedTab
    readonly property string current: getter.value

    signal selected(string name)

    function select(name) {
        if (activeTab === "")
            selectedTab = name
        selected(name)
    }

    Layout.fillHeight: false
    spacing: hudStyle ? 6 : 3
    Accessible.role: Accessible.PageTabList

    TabsActiveTabSetter {
        tabs: root
        name: root.activeTab
    }

    TabsTabCountSetter {
        tabs: root
        value: root.tabCount
    }

    ActiveTabGetter {
        id: getter
        selectedTab: root.selectedTab
        defaultTab: root.defaultTab
    }
}
