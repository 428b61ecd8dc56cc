/*
 * Builds the video's identifiers from the workshop's game type, which keeps the two workshops'
 * rewards apart, and leaves the doubling to the popup.
 */
#include "screens/workshop/offline/OfflineBoostReward.h"

#include "screens/workshop/offline/OfflinePopupContext.h"

namespace wrenfall {

QString OfflineBoostReward::RewardIdentifier() const { return parent.GameType() + u"StartupBonus"_s; }

QString OfflineBoostReward::FullVideoIdentifier() const { return Placement() + parent.GameType(); }

void OfflineBoostReward::OnRewardValidated() { parent.ApplyDoubleOfflineBonus(); }

} // namespace wrenfall

#include "moc_OfflineBoostReward.cpp"
