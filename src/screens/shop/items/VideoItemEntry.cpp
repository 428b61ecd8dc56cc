/*
 * Holds one video reward per workshop and points CurrentTabVideoReward at the one for the board
 * being shown, choosing again on each Update.
 */
#include "screens/shop/items/VideoItemEntry.h"

#include "model/GameTypes.h"
#include "screens/shop/items/ShownWorkshop.h"
#include "screens/shop/items/VideoItemReward.h"

namespace wrenfall {

VideoItemEntry::VideoItemEntry(PremiumTabContext& tab, const QString& itemName, const QString& placement,
                               const QString& icon)
    : BaseItemEntry(tab, itemName)
{
    ItemIcon = icon;
    CoreVideoReward.Emplace(*this, CORE_GAME, placement).SetProductName(itemName + u"Core"_s);
    EventVideoReward.Emplace(*this, EVENT_GAME, placement).SetProductName(itemName + u"Event"_s);
    // Picks the current reward at once, because the tab's first check of its video offer comes
    // before it updates its entries.
    VideoItemEntry::Update(0);
}

VideoItemEntry::~VideoItemEntry() = default;

void VideoItemEntry::Update(float elapsed)
{
    BaseItemEntry::Update(elapsed);
    CurrentTabVideoReward = ShownWorkshop::IsEvent() ? EventVideoReward.Get() : CoreVideoReward.Get();
}

} // namespace wrenfall

#include "moc_VideoItemEntry.cpp"
