/*
 * Brings both ways of paying together in `OnRewardValidated`, where a guest gets a reset and
 * everyone else a level-up.
 */
#include "screens/workshop/levelup/StartBoostReward.h"

#include "meta/MetaManager.h"
#include "model/economy/ResetRewards.h"
#include "screens/workshop/levelup/MoveAlongContext.h"

namespace wrenfall {

StartBoostReward::StartBoostReward(IAPPopupContext& gemShop, MoveAlongContext& parent)
    : GemPurchaseRewardContext(gemShop), parent(parent)
{
    SetProductName(ResetRewards::START_BOOST_PRODUCT);
}

void StartBoostReward::ConsumePremiumCurrency()
{
    // Must be set before the call below, which reads it to tell gems from a video.
    isPremium = true;
    OnRewardValidated();
}

void StartBoostReward::OnRewardValidated()
{
    if (MetaManager::IsGuest()) {
        parent.ExecuteResetAsGuest(true);
        return;
    }
    parent.ExecuteLevelup(false, !isPremium, isPremium);
    // Otherwise the next video would be passed on as a gem payment.
    isPremium = false;
}

} // namespace wrenfall

#include "moc_StartBoostReward.cpp"
