/*
 * Offers another roll for gems: the constructor picks the product for core game or event, and a
 * confirmed spend goes to the level-up screen, which sends the request.
 */
#include "screens/workshop/levelup/RerollReward.h"

#include "model/economy/ResetRewards.h"
#include "screens/workshop/levelup/MoveAlongContext.h"

namespace wrenfall {

RerollReward::RerollReward(IAPPopupContext& gemShop, MoveAlongContext& parent)
    : GemPurchaseRewardContext(gemShop), parent(parent)
{
    SetProductName(ResetRewards::RerollProduct(parent.IsCoreGame()));
}

void RerollReward::ConsumePremiumCurrency()
{
    ConfirmThenSend(u"Reroll"_s, [this] { parent.ExecuteRerollReward(); });
}

} // namespace wrenfall

#include "moc_RerollReward.cpp"
