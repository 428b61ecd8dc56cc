/*
 * Keeps the stacked mark in step with where the units stand. A move looks for another visible unit
 * at the new point, sets or clears the marks, and hands whole-number coordinates to the subclass
 * to store.
 */
#include "screens/workshop/board/BoardUnitBaseContext.h"

#include "engine/Numbers.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/board/FactoryBaseContext.h"
#include "screens/workshop/expeditions/ExpeditionUnitContext.h"

namespace wrenfall {

void BoardUnitBaseContext::OnPositionChanged(QPointF newPosition)
{
    ShowAsStacked = OtherUnitAt(newPosition) != nullptr;
    // Position still holds the old place here, so this must run before the assignment below; it
    // finds the unit left there and clears its mark.
    if (BoardUnitBaseContext* leftBehind = ShowAsStacked ? nullptr : OtherUnitAt(Position))
        leftBehind->ShowAsStacked = false;

    Position = newPosition;
    StorePosition({Saturate(newPosition.x()), Saturate(newPosition.y())});
}

BoardUnitBaseContext* BoardUnitBaseContext::OtherUnitAt(QPointF place) const
{
    const auto standsThere = [&](const BoardUnitBaseContext& unit) {
        return &unit != this && unit.IsVisible && unit.Position.value() == place;
    };
    if (FactoryBaseContext* factory = GameView.FactoryContexts.Find(standsThere))
        return factory;
    return GameView.ExpeditionContexts.Find(standsThere);
}

void BoardUnitBaseContext::OnSelect() { GameView.Select(this); }

void BoardUnitBaseContext::Select(const QString& name) { GameView.Select(name); }

} // namespace wrenfall

#include "moc_BoardUnitBaseContext.cpp"
