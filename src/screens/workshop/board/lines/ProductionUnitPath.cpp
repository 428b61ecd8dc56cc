#include "screens/workshop/board/lines/ProductionUnitPath.h"

#include "model/factory/FactoryModel.h"
#include "screens/workshop/board/BoardContext.h"
#include "screens/workshop/board/BoardUnitBaseContext.h"
#include "screens/workshop/board/DraggableFactory.h"
#include "screens/workshop/board/lines/SupplyLine.h"

namespace wrenfall {

void ProductionUnitPath::Update(bool recull)
{
    // A piece that is not on the board shows no lines; it is culled in the frame in which it leaves, and sets its lines
    // up when it comes back.
    if (!receiver.IsOnBoard && !recull)
        return;
    if (receiver.IsOnBoard && contextVersion != receiver.Unit.Version) {
        SetUp();
        recull = true;
    } else if (receiver.Unit.ColorDirty()) {
        SetColors();
    }
    if (const bool takes = receiver.Unit.TakesSupplies(); takes != tookSupplies) {
        tookSupplies = takes;
        recull = true;
    }
    if (!recull)
        return;
    for (SupplyLine* line : Lines)
        line->Update();
}

void ProductionUnitPath::SetUp()
{
    contextVersion = receiver.Unit.Version;
    Lines.Clear();
    for (int slot = 0; const FactoryModel* factory : receiver.Unit.Suppliers()) {
        if (const DraggableFactory* supplier = factory ? board.Find(factory->TransportIdentifier()) : nullptr)
            Lines.Emplace(slot, *supplier, receiver);
        ++slot;
    }
    SetColors();
}

void ProductionUnitPath::SetColors()
{
    for (SupplyLine* line : Lines) {
        line->Color = receiver.Unit.LineColor(line->Slot);
        line->Meaning = receiver.Unit.LineMeaning(line->Slot);
    }
    receiver.Unit.SetColorDirty(false);
}

} // namespace wrenfall

#include "moc_ProductionUnitPath.cpp"
