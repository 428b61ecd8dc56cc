#include "screens/workshop/levelup/RerollReward.h"

#include "model/economy/ResetRewards.h"
#include "screens/meta/MetaContext.h"
#include "screens/shop/SpendConfirmationContext.h"
#include "screens/workshop/levelup/MoveAlongContext.h"
#include "shell/Ingame.h"

namespace wrenfall {

RerollReward::RerollReward(IAPPopupContext& gemShop, MoveAlongContext& parent)
    : GemPurchaseRewardContext(gemShop), parent(parent)
{
    SetProductName(ResetRewards::RerollProduct(parent.IsCoreGame()));
}

void RerollReward::ConsumePremiumCurrency()
{
    MetaContext& meta = *Ingame::Instance->MetaContext;
    meta.SetTransactionInProgress(false);
    meta.SpendConfirmationContext->ShowConfirm(u"Reroll"_s, Price, Guarded([this] {
                                                   Ingame::Instance->MetaContext->SetTransactionInProgress(true);
                                                   parent.ExecuteRerollReward();
                                               }));
}

} // namespace wrenfall

#include "moc_RerollReward.cpp"
