#include "screens/workshop/levelup/SkipResetReward.h"

#include "model/economy/ResetRewards.h"
#include "screens/meta/MetaContext.h"
#include "screens/shop/SpendConfirmationContext.h"
#include "screens/workshop/levelup/MoveAlongContext.h"
#include "shell/Ingame.h"

namespace wrenfall {

SkipResetReward::SkipResetReward(IAPPopupContext& gemShop, MoveAlongContext& parent)
    : GemPurchaseRewardContext(gemShop), parent(parent)
{
    SetProductName(ResetRewards::SkipResetProduct(parent.IsCoreGame()));
}

void SkipResetReward::ConsumePremiumCurrency()
{
    MetaContext& meta = *Ingame::Instance->MetaContext;
    meta.SetTransactionInProgress(false);
    meta.SpendConfirmationContext->ShowConfirm(u"SkipReset"_s, Price, Guarded([this] {
                                                   Ingame::Instance->MetaContext->SetTransactionInProgress(true);
                                                   parent.ExecuteLevelupWithoutReset();
                                               }));
}

} // namespace wrenfall

#include "moc_SkipResetReward.cpp"
