#pragma once

#include "engine/binding/Collection.h"
#include "engine/binding/Context.h"

#include <QColor>
#include <QPointF>
#include <QPropertyNotifier>
#include <QRectF>

#include <optional>
#include <vector>

Q_MOC_INCLUDE("screens/workshop/board/camera/DraggableBoard.h")
Q_MOC_INCLUDE("ui/flights/FlyingIconPool.h")

namespace wrenfall {

class DraggableBoard;
class DraggableFactory;
class FlyingIconPool;
class GameViewContext;

/// The pieces on one workshop's board. They take their places whether or not a layout shows them.
class BoardContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // Both workshops share these two.
    Q_PROPERTY(wrenfall::DraggableBoard* Camera READ Camera CONSTANT)
    Q_PROPERTY(wrenfall::FlyingIconPool* Flights READ Flights CONSTANT)
    /// The factories, then the expeditions.
    BOUND_LIST(DraggableFactory, Pieces)
    /// The player's option: the supply lines are drawn.
    BOUND(bool, ShowDependencies, true)
    /// Counts the frames in which any supply line changed its place, its colour or whether it is drawn.
    BOUND(int, LinesVersion, 0)

public:
    explicit BoardContext(GameViewContext& view);

    /// This board takes the screen: the camera goes to its view, and goods fly between its pieces.
    void Activate();
    /// For the active board only. It runs before the model's step, so that the tutorial never mistakes a new
    /// factory's first place for a drag.
    void Update();

    /// By transport identifier; none when there is no such unit.
    DraggableFactory* Find(const QString& identifier) const { return piecesByIdentifier.value(identifier); }
    /// Near the middle of what the player sees clear of the controls over the board, and clear of the other pieces.
    QPointF FirstPlace(const DraggableFactory& newcomer) const;
    /// Whether the player sees some piece on the board other than `piece` whole, where nothing covers it.
    bool ShowsAnyBut(const DraggableFactory& piece) const;
    int NextOrder() { return ++lastOrder; }

    DraggableBoard* Camera() const;
    FlyingIconPool* Flights() const;

private:
    /// What the lines of all pieces look like now, in their order.
    struct LineLook {
        QPointF Start;
        double Length;
        double Angle;
        QRgb Color;
        bool IsDrawn;
        bool IsHeld;
        bool operator==(const LineLook&) const = default;
    };

    void FollowLines();

    GameViewContext& view;
    std::vector<LineLook> lineLooks;
    std::vector<LineLook> lastLineLooks;
    QHash<QString, DraggableFactory*> piecesByIdentifier;
    int lastOrder = 0;
    /// The pieces and lines are culled again only when the view or a piece has moved, or a piece came or went.
    QRectF culledView;
    bool piecesMoved = true;
    std::vector<QPropertyNotifier> moves;
    /// Those pieces that were on the board when they were last culled; only their lines can change in between.
    std::vector<DraggableFactory*> onBoard;
    /// The workshop's `LevelChanges` and the view's `FactoryVersions` when the factories' pieces last followed their
    /// units; until either moves, none of them can have appeared, gone or been moved by its model.
    std::optional<std::pair<quint64, int>> followedUnits;
};

} // namespace wrenfall
