#pragma once

#include "engine/binding/Context.h"
#include "screens/workshop/money/IWaitForView.h"

#include <QColor>
#include <QPointF>

Q_MOC_INCLUDE("screens/workshop/GameViewContext.h")
Q_MOC_INCLUDE("screens/workshop/board/FactoryBaseContext.h")
Q_MOC_INCLUDE("screens/workshop/expeditions/ExpeditionUnitContext.h")

namespace wrenfall {

class ExpeditionUnitContext;
class FactoryBaseContext;
class FactoryModel;
class GameViewContext;

/// What a factory and an expedition have in common as units that stand on the board.
class BoardUnitBaseContext : public wrenfall::Context, public IWaitForView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(wrenfall::GameViewContext* GameView READ GetGameView CONSTANT)
    Q_PROPERTY(QString TransportIdentifier READ TransportIdentifier CONSTANT)
    /// In board units, y up; `NEVER_MOVED_POS` until it has been placed.
    BOUND(QPointF, Position)
    BOUND(int, Level, 0)
    BOUND(int, Diameter, 65)
    BOUND(bool, IsVisible, false)
    /// It was moved onto the grid point of another unit.
    BOUND(bool, ShowAsStacked, false)
    /// One of these two is the unit itself, and the other is none.
    BOUND(wrenfall::FactoryBaseContext*, FactoryContext, nullptr)
    BOUND(wrenfall::ExpeditionUnitContext*, ExpeditionContext, nullptr)

public:
    GameViewContext& GameView;
    /// Rises when the model has moved the unit or changed its suppliers, so that the board reads it again.
    int Version = 0;

    /// `completeUpdate` is set for the selected unit.
    virtual void Update(float elapsed, bool completeUpdate) = 0;
    /// What the model says; `IsVisible` follows at the next update.
    virtual bool IsOrBecomesVisible() const = 0;
    virtual bool CanBeSelected() const { return IsVisible; }
    /// The board has put the unit on that grid point.
    void OnPositionChanged(QPointF newPosition);

    /// One for each supply line that runs into the unit; none where a line has no start.
    virtual std::vector<const FactoryModel*> Suppliers() const = 0;
    /// `line` is an index into `Suppliers`.
    virtual QColor LineColor(int line) const = 0;
    /// The phrase that says what the line's colour means, given the supplier's and the taker's names; empty where the
    /// colour needs no words.
    virtual QString LineMeaning(int) const { return {}; }
    virtual bool TakesSupplies() const { return true; }
    /// A line colour has changed since the board last read them.
    virtual bool ColorDirty() const { return colorDirty; }
    virtual void SetColorDirty(bool dirty) { colorDirty = dirty; }

    Q_INVOKABLE void OnSelect();
    /// Selects the factory of that product.
    void Select(const QString& name);

    GameViewContext* GetGameView() const { return &GameView; }

protected:
    explicit BoardUnitBaseContext(GameViewContext& parentView) : GameView(parentView) {}

    virtual void StorePosition(QPoint position) = 0;

private:
    BoardUnitBaseContext* OtherUnitAt(QPointF place) const;

    bool colorDirty = false;
};

} // namespace wrenfall
