/*
 * Uses the parent's item once its reward is validated, in the workshop fixed at construction, even
 * if the player has switched boards since.
 */
#include "screens/shop/items/VideoItemReward.h"

#include "screens/shop/items/VideoItemEntry.h"

namespace wrenfall {

VideoItemReward::VideoItemReward(VideoItemEntry& item, const QString& location, const QString& placement)
    : Location(location), VideoPlacement(placement), parent(item)
{
}

void VideoItemReward::OnRewardValidated() { parent.UseItem(Location, false); }

} // namespace wrenfall

#include "moc_VideoItemReward.cpp"
