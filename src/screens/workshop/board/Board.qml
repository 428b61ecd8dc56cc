pragma ComponentBehavior: Bound
import QtQuick
import Wrenfall

// A workshop's board, back to front: the ground, the supply lines, the units, the goods, the open panel, the coins.
Item {
    id: root

    required property GameViewContext context
    // How much of the left side lies under the side panel, and how much of the top and the right side the controls
    // over the board may take; the band along the top only so far in from the right.
    property real coveredWidth: 0
    property real coveredTop: 0
    property real coveredRight: 0
    property real coveredTopWidth: 0
    property real coveredBottom: 0

    readonly property BoardContext board: context.Board
    readonly property BoardUnitBaseContext selected: context.SelectedFactoryContext
    readonly property real zoom: 1 / board.Camera.CurrentZoom
    // Where the board's middle lies. Board units count upward, so whatever stands there negates its y.
    readonly property point origin: Qt.point(width / 2 - board.Camera.CurrentPosition.x * zoom,
                                             height / 2 + board.Camera.CurrentPosition.y * zoom)

    objectName: "board"
    clip: true

    BoardGround {
        anchors.fill: parent
        origin: root.origin
        zoom: root.zoom
        extent: root.board.Camera.Extent
    }

    BoardGestures {
        objectName: "ground"
        anchors.fill: parent
        coveredWidth: root.coveredWidth
        coveredTop: root.coveredTop
        coveredRight: root.coveredRight
        coveredTopWidth: root.coveredTopWidth
        coveredBottom: root.coveredBottom
        onTouched: root.context.Deselect()
        Accessible.role: Accessible.Canvas
        Accessible.name: Loca.phrase("BoardName")
    }

    Item {
        id: world
        x: root.origin.x
        y: root.origin.y
        scale: root.zoom

        SupplyLinesLayer {
            objectName: "lines"
            visible: root.board.ShowDependencies
            board: root.board
            version: root.board.LinesVersion
            view: root.board.Camera.View
            roadColor: Theme.paper
        }

        Item {
            objectName: "lineItems"
            visible: root.board.ShowDependencies

            ArrayRepeater {
                model: root.board.Pieces

                SupplyLines {}
            }
        }

        Item {
            ArrayRepeater {
                model: root.board.Pieces

                Item {
                    id: slot

                    required property DraggableFactory context

                    z: context.Order
                    visible: context.IsInView

                    LazyItem {
                        active: slot.context.IsOnBoard

                        Item {
                            BoardUnit {
                                piece: slot.context
                                selected: root.selected === slot.context.Unit
                                dragThreshold: 6 / root.zoom
                            }
                        }
                    }
                }
            }
        }

        FlyingIcons {
            objectName: "goods"
            pool: root.board.Flights
            except: "Coin/"
            iconSize: 28
        }
    }

    FactorySelectedAnimation {
        readonly property Item panel: factoryPanel.item ?? expeditionPanel.item

        objectName: "selection"
        width: panel ? panel.implicitWidth : 0
        height: panel ? panel.implicitHeight : 0
        unit: root.selected
        duration: 0.16

        ContextHolder {
            id: factoryPanel
            anchors.fill: parent
            context: root.selected ? root.selected.FactoryContext : null

            FactoryPanel {}
        }

        ContextHolder {
            id: expeditionPanel
            anchors.fill: parent
            context: root.selected ? root.selected.ExpeditionContext : null

            ExpeditionPanel {}
        }
    }

    FlyingIcons {
        objectName: "coins"
        x: world.x
        y: world.y
        scale: world.scale
        pool: root.board.Flights
        only: "Coin/"
        iconSize: 36
    }
}
