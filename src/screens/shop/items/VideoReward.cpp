/*
 * A validated reward is passed to the parent entry's UseItem with the stored location, whichever
 * workshop is shown by then.
 */
#include "screens/shop/items/VideoReward.h"

#include "screens/shop/items/VideoItemEntry.h"

namespace wrenfall {

VideoReward::VideoReward(VideoItemEntry& item, const QString& location, const QString& placement)
    : Location(location), VideoPlacement(placement), parent(item)
{
}

void VideoReward::OnRewardValidated() { parent.UseItem(Location, false); }

} // namespace wrenfall

#include "moc_VideoReward.cpp"
