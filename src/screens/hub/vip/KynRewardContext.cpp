/*
 * Carries the data of one VIP rank as its creator worked it out, including whether it is unlocked,
 * and opens the reward popup for it.
 */
#include "screens/hub/vip/KynRewardContext.h"

#include "engine/binding/StringContext.h"
#include "screens/hub/KynContext.h"

namespace wrenfall {

KynRewardContext::KynRewardContext(bool unlocked, int points, int rank, const QString& rankName, const QString& icon,
                                   const QStringList& benefits, KynContext& parent)
    : parent(parent)
{
    Unlocked = unlocked;
    RankPoints = points;
    Rank = rank;
    RankName = rankName;
    Image = icon;
    for (const QString& benefit : benefits)
        Rewards.Emplace(benefit);
}

KynRewardContext::~KynRewardContext() = default;

// Passes itself as the popup's context, so that one popup serves whichever rank was chosen.
void KynRewardContext::OnOpenReward() { parent.Popups().OpenPopup(KynContext::VIP_REWARD_POPUP, this); }

} // namespace wrenfall

#include "moc_KynRewardContext.cpp"
