import QtQuick
import Journeys

// The list of texts beside the pictures: it reports what a player would see drawn over, and nothing else.
Journey {
    id: journey
    name: "TextSurvey"

    component Words: Text {
        font.family: "Inter"
        font.pixelSize: 20
    }

    // Two lines of a pill, one under the other, whose boxes share a few rows while their letters stay apart; and a
    // label whose words run into its neighbour's.
    Component {
        id: pill

        Item {
            anchors.fill: parent

            Words {
                id: money
                x: 40; y: 40
                text: "money"
            }
            Words {
                x: 40; y: money.y + money.contentHeight - 4
                text: "income"
            }
            Words {
                id: label
                x: 300; y: 40
                text: "Raise your event medals"
            }
            Words {
                x: label.x + 60; y: label.y + 6
                text: "Reach a score"
            }
        }
    }

    // A popup over the board, and a toast that comes up over the popup's title from far away in the tree of items;
    // the board's units pass under its side panel and its edge.
    Component {
        id: toastOverTitle

        Item {
            anchors.fill: parent

            Item {
                id: board
                width: 500; height: 400
                clip: true

                // The camera's zoom.
                Item {
                    scale: 1.25
                    transformOrigin: Item.TopLeft

                    Words {
                        x: 100; y: 66
                        text: "Board badge"
                    }
                    Words {
                        x: 240; y: 300
                        text: "Unit half under the panel and past the board's edge"
                    }
                }
            }
            Rectangle {
                x: 400; width: 200; height: 400
                color: "#f4ead8"
            }
            Item {
                anchors.fill: parent

                Rectangle {
                    anchors.fill: parent
                    color: "#8c261512"
                }
                Rectangle {
                    x: 100; y: 60; width: 400; height: 300
                    color: "#f4ead8"

                    // A column that scrolls: what floats over it from outside still hides its words.
                    Flickable {
                        anchors.fill: parent
                        contentHeight: 600

                        Words {
                            x: 20; y: 20
                            text: "Welcome back"
                        }
                    }
                }
            }
            Item {
                anchors.fill: parent

                Item {
                    Item {
                        Item {
                            Item {
                                Item {
                                    Rectangle {
                                        x: 200; y: 70; width: 260; height: 40
                                        color: "#261512"

                                        Words {
                                            x: 8; y: 6
                                            color: "white"
                                            text: "Achievement reached"
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // What stands above the board's world is read as any other text: the selected unit's panel inside the board's
    // view, and a button that swells under the pointer, each under a toast.
    Component {
        id: aboveTheWorld

        Item {
            anchors.fill: parent

            Item {
                width: 500; height: 400
                clip: true

                Item {
                    scale: 1.25
                    transformOrigin: Item.TopLeft

                    Words {
                        x: 40; y: 190
                        text: "Unit half under the panel"
                    }
                }
                Rectangle {
                    x: 20; y: 250; width: 400; height: 100
                    color: "#f4ead8"

                    Words {
                        x: 20; y: 20
                        text: "Sell all"
                    }
                }
            }
            Item {
                x: 520; y: 40; width: 200; height: 40
                scale: 1.04

                Words {
                    text: "Speed up"
                }
            }
            Rectangle {
                x: 80; y: 262; width: 260; height: 40
                color: "#261512"

                Words {
                    x: 8; y: 6
                    color: "white"
                    text: "Achievement reached"
                }
            }
            Rectangle {
                x: 560; y: 30; width: 200; height: 40
                color: "#261512"

                Words {
                    x: 8; y: 6
                    color: "white"
                    text: "Level up"
                }
            }
        }
    }

    function faultsOf(fixture) {
        createTemporaryObject(fixture, driver)
        driver.render()
        return driver.textFaults()
    }

    function test_lettersDrawnOverLettersAreFoundAndTouchingLinesAreNot() {
        compare(faultsOf(pill), ["overlap\tRaise your event medals | Reach a score"])
    }

    function test_aToastOverAPopupsTitleIsFoundButNotWhatLiesBehindThePopup() {
        compare(faultsOf(toastOverTitle), ["covered\tWelcome back", "overlap\tWelcome back | Achievement reached"])
    }

    function test_whatStandsAboveTheBoardsWorldIsComparedWithWhatLiesOverIt() {
        compare(faultsOf(aboveTheWorld), ["covered\tSell all", "overlap\tSell all | Achievement reached",
                                          "covered\tSpeed up", "overlap\tSpeed up | Level up"])
    }
}
