pragma ComponentBehavior: Bound

import QtQuick
import Wrenfall

// The save and sign-in panel. It opens from the meta layer and shows the loading screen's panel, which outlives any
// one game.
ContextHolder {
    id: root

    required property DrelMain main

    anchors.fill: parent
    context: main.Ingame ? main.Ingame.MetaContext : null

    SavePopups { main: root.main }
}
