/*
 * Binds a line's start, length and angle to the places of its two ends, so they follow a moving
 * piece without a call. Whether the line is drawn or held changes only when Update runs.
 */
#include "screens/workshop/board/lines/SupplyLine.h"

#include "screens/workshop/board/BoardUnitBaseContext.h"
#include "screens/workshop/board/DraggableFactory.h"

#include <QLineF>

namespace wrenfall {

SupplyLine::SupplyLine(int slot, const DraggableFactory& supplier, const DraggableFactory& receiver)
    : Slot(slot), supplier(supplier), receiver(receiver)
{
    const auto line = [&] { return QLineF(supplier.Place, receiver.Place); };
    const double endDistance = receiver.Unit.Diameter / 75.0 * DISTANCE_TO_POSITION;
    From = supplier.Unit.TransportIdentifier();
    To = receiver.Unit.TransportIdentifier();
    Start.setBinding([&] { return supplier.Place.value(); });
    // With a diameter of 75, ends 30 apart give 30 - 34, which is held at 0.
    Length.setBinding([=] { return std::max(line().length() - endDistance, 0.0); });
    Angle.setBinding([=] { return -line().angle(); }); // QLineF takes y to point down
}

void SupplyLine::Update()
{
    IsDrawn = receiver.IsOnBoard && supplier.IsOnBoard && receiver.Unit.TakesSupplies() && Length > 0;
    IsHeld = IsDrawn && (receiver.IsDragged || supplier.IsDragged);
}

QRectF SupplyLine::Span() const
{
    constexpr double HALF_WIDTH = 4;
    // A receiver left of or below the supplier gives negative sizes, and the margins would then
    // shrink the rectangle instead of widening it.
    return QRectF(supplier.Place, receiver.Place)
        .normalized()
        .adjusted(-HALF_WIDTH, -HALF_WIDTH, HALF_WIDTH, HALF_WIDTH);
}

} // namespace wrenfall

#include "moc_SupplyLine.cpp"
