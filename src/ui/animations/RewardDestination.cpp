/*
 * Maps a reward's icon to a place by the parts of names it contains, then looks for a mark of that
 * place among the living instances, which enter and leave one shared list as they are made and
 * destroyed.
 */
#include "ui/animations/RewardDestination.h"

namespace wrenfall {

RewardDestination::Place RewardDestination::PlaceFor(const QString& rewardIcon)
{
    static constexpr std::pair<QStringView, Place> places[]{
        {u"Premium", Place::GemsPos},
        {u"Gems", Place::GemsPos},
        {u"TimeWarp", Place::TimeWarpItemsPos},
        {u"ClickBoost", Place::ClickerItemsPos},
        {u"OfflineBoost", Place::OfflineItemsPos},
        {u"ResearchBoost", Place::ResearchItemsPos},
        {u"MerchantBoost", Place::MerchantItemsPos},
    };
    for (const auto& [namePart, place] : places) {
        // The first part that matches wins, so the order of the table matters.
        if (rewardIcon.contains(namePart))
            return place;
    }
    return Place::DynastyPos;
}

const RewardDestination* RewardDestination::Find(Place place)
{
    // Marks are appended as they are made, so the search from the back meets the newest first.
    const auto found = std::find_if(all.crbegin(), all.crend(), [=](const RewardDestination* destination) {
        return destination->place == place && destination->isVisible();
    });
    return found != all.crend() ? *found : nullptr;
}

} // namespace wrenfall

#include "moc_RewardDestination.cpp"
