#pragma once

#include "engine/Event.h"
#include "engine/time/Sequence.h"
#include "screens/workshop/board/selection/PanelPlacement.h"

#include <QQuickItem>

Q_MOC_INCLUDE("screens/workshop/board/BoardUnitBaseContext.h")

namespace wrenfall {

class BoardUnitBaseContext;
class DraggableFactory;

/// Holds the selected unit's panel: pops it out of the unit to a place beside it, and has the camera keep the unit in
/// sight. Its parent covers the board's view, and its size is the panel's.
class FactorySelectedAnimation : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(wrenfall::BoardUnitBaseContext* unit READ Unit WRITE SetUnit NOTIFY unitChanged)
    /// Of the pop-out, in seconds.
    Q_PROPERTY(float duration MEMBER duration NOTIFY durationChanged)

public:
    explicit FactorySelectedAnimation(QQuickItem* parent = nullptr);

    BoardUnitBaseContext* Unit() const;
    void SetUnit(BoardUnitBaseContext* selected);

signals:
    void unitChanged();
    void durationChanged();

private:
    /// What the panel was last placed for.
    struct Situation {
        QRectF FreeArea;
        QSizeF Panel;
        std::optional<QPointF> UnitPlace;

        bool operator==(const Situation&) const = default;
    };

    void Update();
    const DraggableFactory* Piece() const;
    PanelPlacement::Stage CurrentStage() const;
    /// From one selection to another the view stays where the panels put it; from none and back, it returns.
    void KeepOrRestoreView(const BoardUnitBaseContext* from, const BoardUnitBaseContext* to);
    void RestoreView();
    void PopOut(QPointF from);
    void Settle();
    void Draw();

    QPointer<BoardUnitBaseContext> unit;
    float duration = 0.75f;
    std::optional<Situation> settledFor;
    PanelPlacement::Anchor anchor;
    /// Of the panel's middle, in the camera's screen points.
    QPointF start;
    QPointF end;
    QProperty<double> progress{0};
    /// The panel has closed, and the view goes back to where it stood before, once no finger holds the board.
    bool returnPending = false;
    Sequence popOut;
    Subscription everyFrame;
};

} // namespace wrenfall
