import QtQuick
import Wrenfall

// Sets a group apart inside a panel or card.
Surface {
    color: Theme.inset
}
