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
    Length.setBinding([=] { return std::max(line().length() - endDistance, 0.0); });
    Angle.setBinding([=] { return -line().angle(); }); // QLineF takes y to point down
}

void SupplyLine::Cull(const QRectF& view)
{
    const auto crossesView = [&] {
        const QRectF span = QRectF(supplier.Place, receiver.Place).normalized();
        return view.intersects(span.adjusted(-1, -1, 1, 1));
    };
    IsShown = receiver.IsOnBoard && supplier.IsOnBoard && receiver.Unit.TakesSupplies() && Length > 0 && crossesView();
}

} // namespace wrenfall

#include "moc_SupplyLine.cpp"
