/*
 * Describes one consumer in a factory's list: its name and pictures are copied once, its
 * visibility is read again at each Update, and selecting it goes through the parent by name.
 */
#include "screens/workshop/board/ProductEntry.h"

#include "model/factory/FactoryModel.h"
#include "screens/workshop/board/BoardUnitBaseContext.h"

namespace wrenfall {

ProductEntry::ProductEntry(const FactoryModel& consumer, BoardUnitBaseContext& parentContext)
    : Model(consumer), parentContext(parentContext)
{
    Name = Model.Template.Name;
    Background = Model.Template.Background();
    Icon = Model.Template.Icon;
    // Otherwise the entry would stay hidden until the parent's next full refresh.
    Update();
}

void ProductEntry::Update() { IsVisible = Model.Level() >= FactoryModel::LEVEL_VISIBLE; }

void ProductEntry::OnSelect() { parentContext.Select(Model.Template.Name); }

} // namespace wrenfall

#include "moc_ProductEntry.cpp"
