pragma ComponentBehavior: Bound

import QtQuick
import Wrenfall

// What the meta layer opens over the game from the main object's panels.
Item {
    id: root

    required property MetaContext context
    required property DrelMain main

    PopupHolder {
        open: root.context.SavePopup
        context: root.main.LoadingContext.SaveContext

        SaveDialog { meta: root.context }
    }
}
