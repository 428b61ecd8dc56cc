pragma ComponentBehavior: Bound
import QtQuick
import Wrenfall

// A factory or an expedition on the board. A tap selects it, and a drag moves it. Its parent's origin is the board's.
Pressable {
    id: root

    required property DraggableFactory piece
    property bool selected: false
    // In board units: a shorter move is still a tap.
    property real dragThreshold: 6

    readonly property BoardUnitBaseContext unit: piece.Unit
    readonly property FactoryBaseContext factory: unit.FactoryContext
    readonly property ExpeditionUnitContext expedition: unit.ExpeditionContext
    readonly property int level: unit.Level
    property point pressedAt
    property bool wasDragged: false

    function onBoard(position: point): point {
        const inParent = mapToItem(parent, position)
        return Qt.point(inParent.x, -inParent.y)
    }

    objectName: unit.TransportIdentifier
    accessibleName: Loca.phraseOrText(factory ? factory.Name : expedition.ExpeditionName)
    x: piece.Place.x - width / 2
    y: -piece.Place.y - height / 2
    width: unit.Diameter
    height: unit.Diameter
    keepsPointer: true

    onPressStarted: {
        wasDragged = false
        pressedAt = onBoard(pointer)
        piece.OnPress(pressedAt)
    }
    onPressMoved: position => {
        const now = onBoard(position)
        wasDragged = wasDragged || Math.hypot(now.x - pressedAt.x, now.y - pressedAt.y) > dragThreshold
        if (wasDragged)
            piece.OnDrag(now)
    }
    onPressEnded: piece.OnEndDrag()
    onPressCanceled: piece.OnEndDrag()
    onClicked: {
        if (!wasDragged)
            unit.OnSelect()
    }
    onLevelChanged: {
        if (visible)
            bounce.restart()
    }

    // Where it will land.
    LazyItem {
        x: root.unit.Position.x - root.piece.Place.x - 3
        y: root.piece.Place.y - root.unit.Position.y - 3
        width: root.width + 6
        height: width
        active: root.piece.IsDragged

        Box {
            objectName: "landing"
            radius: width / 2
            color: Theme.shade
            borderWidth: 2
            borderColor: Theme.paper
        }
    }

    LazyItem {
        anchors.fill: parent
        anchors.margins: -10
        active: root.selected

        Picture {
            id: selectionRing

            objectName: "selectionRing"
            sprite: "Board/SelectionRing"
            rotation: 360 * turning.progress

            // Turns on the beats, with the rings of the board: a selected unit left alone keeps the game at rest.
            // Behind another tab the ring stands still: a hidden item that turns still has its place painted again
            // under what covers it, on every frame.
            BeatLoop {
                id: turning

                running: selectionRing.visible
                settles: false
                seconds: 5
            }
        }
    }

    UnitFace {
        id: face

        property real swell: 0

        width: root.width
        height: root.height
        scale: swell + (root.piece.IsDragged ? 1.08 : root.down ? 0.95 : root.hovered ? 1.04 : 1)
        background: root.factory ? root.factory.ProductBackground : "Board/r_bg0"
        icon: root.factory ? root.factory.ProductIcon : "Expeditions/Ship"
        progress: root.factory ? root.factory.ProductionContext.Progress : root.expedition.Progress
        ringColor: root.factory ? Theme.green : Theme.blue
        level: root.level
        badgeColor: root.factory ? Theme.hud : Theme.blue
        paused: root.factory ? root.factory.InfoAvailable : root.expedition.ProductionDisabled
        stacked: root.unit.ShowAsStacked

        NumberAnimation {
            id: bounce
            target: face
            property: "swell"
            from: 0.16
            to: 0
            duration: 2 * Theme.ease
            easing.type: Easing.OutBack
        }
    }

    OnChangeTextAnimation {
        x: root.width / 2
        value: root.factory ? root.factory.ConstructionContext.AutoBuiltText : ""
        duration: 1.5
    }

    ContextHolder {
        anchors.fill: parent
        context: root.expedition
        active: root.hovered && !root.down && !root.selected && !root.piece.IsDragged && Overlay.tooltips

        NeededProductsTooltip {}
    }
}
