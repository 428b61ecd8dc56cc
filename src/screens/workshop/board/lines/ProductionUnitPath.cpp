#include "screens/workshop/board/lines/ProductionUnitPath.h"

#include "model/factory/FactoryModel.h"
#include "screens/workshop/board/BoardContext.h"
#include "screens/workshop/board/BoardUnitBaseContext.h"
#include "screens/workshop/board/DraggableFactory.h"
#include "screens/workshop/board/lines/SupplyLine.h"

namespace wrenfall {

bool ProductionUnitPath::Update(bool recull)
{
    // A piece that is not on the board shows no lines; it is culled in the frame in which it leaves, and sets its lines
    // up when it comes back.
    bool hasChanged = std::exchange(lookChanged, false);
    if (!receiver.IsOnBoard && !recull)
        return hasChanged;
    if (receiver.IsOnBoard && contextVersion != receiver.Unit.Version) {
        SetUp();
        recull = hasChanged = true;
    } else if (receiver.Unit.ColorDirty()) {
        SetColors();
        hasChanged = true;
    }
    if (const bool takes = receiver.Unit.TakesSupplies(); takes != tookSupplies) {
        tookSupplies = takes;
        recull = true;
    }
    if (!recull)
        return hasChanged;
    for (SupplyLine* line : Lines)
        line->Update();
    return true;
}

void ProductionUnitPath::SetUp()
{
    contextVersion = receiver.Unit.Version;
    looks.clear();
    Lines.Clear();
    for (int slot = 0; const FactoryModel* factory : receiver.Unit.Suppliers()) {
        if (const DraggableFactory* supplier = factory ? board.Find(factory->TransportIdentifier()) : nullptr)
            Lines.Emplace(slot, *supplier, receiver);
        ++slot;
    }
    // Where a line lies follows its ends, which the board watches itself.
    const auto changed = [this] { lookChanged = true; };
    for (SupplyLine* line : Lines) {
        looks.push_back(line->Color.addNotifier(changed));
        looks.push_back(line->IsDrawn.addNotifier(changed));
        looks.push_back(line->IsHeld.addNotifier(changed));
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
