/*
 * Picks the gem product by whether the parent's workshop is the core game, and has the parent run
 * the level-up from the confirmation's callback, which is why `OnRewardValidated` has nothing to
 * do.
 */
#include "screens/workshop/levelup/SkipResetReward.h"

#include "model/economy/ResetRewards.h"
#include "screens/workshop/levelup/MoveAlongContext.h"

namespace wrenfall {

SkipResetReward::SkipResetReward(IAPPopupContext& gemShop, MoveAlongContext& parent)
    : GemPurchaseRewardContext(gemShop), parent(parent)
{
    SetProductName(ResetRewards::SkipResetProduct(parent.IsCoreGame()));
}

void SkipResetReward::ConsumePremiumCurrency()
{
    ConfirmThenSend(u"SkipReset"_s, [this] { parent.ExecuteLevelupWithoutReset(); });
}

} // namespace wrenfall

#include "moc_SkipResetReward.cpp"
