/*
 * Carries a gem purchase from the click to the reward. DoPurchase checks the balance, raises the
 * shared transaction flag of MetaContext for a blocking purchase and starts the spend. The outcome
 * comes back through OnBonusBought, which lowers the flag and, on success, grants the reward and
 * tracks it. Subclasses can replace the spending step and put ConfirmThenSend in front of their
 * own request.
 */
#include "screens/shop/purchase/GemPurchaseRewardContext.h"

#include "analytics/Tracking.h"
#include "engine/Log.h"
#include "screens/meta/MetaContext.h"
#include "screens/shop/SpendConfirmationContext.h"
#include "screens/shop/gems/IAPPopupContext.h"
#include "shell/Ingame.h"
#include "shop/PremiumManager.h"

namespace wrenfall {
namespace {

/// Ends the wait, and tells the player of a refusal.
void EndSpend(const QString& error)
{
    // The answer may come after the game screen has gone, and then there is no indicator left to
    // end.
    if (!Ingame::Instance)
        return;
    MetaContext& meta = *Ingame::Instance->MetaContext;
    meta.SetTransactionInProgress(false);
    if (!error.isEmpty()) {
        meta.OutOfSyncCallback(false);
        Tracking::Manager().TrackException(u"PremiumOutOfSync"_s, false);
    }
}

} // namespace

GemPurchaseRewardContext::GemPurchaseRewardContext(IAPPopupContext& gemShop) : iapContext(gemShop)
{
    // The gem shop is held by reference and must outlive this offer.
    HasEnoughGems.setBinding([this] { return iapContext.PremiumCurrency.value() >= FinalPrice.value(); });
}

void GemPurchaseRewardContext::OnPurchaseClicked()
{
    if (Ingame::Instance->MetaContext->HasNoInternetConnection(true))
        return;
    Tracking::Manager().ClickBuyPromotionButton(ProductName);
    DoPurchase();
}

bool GemPurchaseRewardContext::DoPurchase()
{
    Log::Info(Format(u"Purchase {0} clicked!", ProductName.value()));
    if (!ShowShopWhenNotEnoughPremium())
        return false;
    // Raised before the spend starts, because its answer lowers the flag; raising it afterwards
    // could leave the screen waiting.
    if (!NonBlockingPurchases)
        Ingame::Instance->MetaContext->SetTransactionInProgress(true);
    ConsumePremiumCurrency();
    return true;
}

bool GemPurchaseRewardContext::ShowShopWhenNotEnoughPremium()
{
    const int gems = PremiumManager::CurrentPremiumCurrency();
    // With a list price of 100 and a final price of 80, 80 gems are enough, while 79 open the shop
    // with 80 as the price.
    if (gems >= Price || gems >= FinalPrice)
        return true;
    iapContext.NotEnoughPremium(NameInGemShop(), FinalPrice, true);
    return false;
}

void GemPurchaseRewardContext::ConsumePremiumCurrency()
{
    PremiumManager& premium = *PremiumManager::Instance;
    if (!NonBlockingPurchases) {
        // The offer may be replaced before the answer comes, and the wait must end all the same.
        premium.ConsumePremiumCurrency(RewardIdentifier(), [self = QPointer(this)](const QString& error) {
            if (self)
                self->OnBonusBought(error);
            else
                EndSpend(error);
        });
    } else if (PremiumManager::ContainsProduct(ProductName)) {
        // This call takes no callback, so the empty error below grants the reward without waiting.
        // The product is checked first, and an unknown one takes the refusal path instead.
        premium.ConsumePremiumCurrencyNonBlocking(RewardIdentifier(), 1, FinalPrice);
        OnBonusBought({});
    } else {
        OnBonusBought(u"unknown product"_s);
    }
}

void GemPurchaseRewardContext::ConfirmThenSend(const QString& productName, std::function<void()> send)
{
    MetaContext& meta = *Ingame::Instance->MetaContext;
    meta.SetTransactionInProgress(false);
    // The flag goes up again before `send`, so the request must finish in OnBonusBought or
    // otherwise lower it.
    meta.SpendConfirmationContext->ShowConfirm(productName, Price, Guarded([send = std::move(send)] {
                                                   Ingame::Instance->MetaContext->SetTransactionInProgress(true);
                                                   send();
                                               }));
}

void GemPurchaseRewardContext::OnBonusBought(const QString& error)
{
    EndSpend(error);
    if (error.isEmpty()) {
        OnRewardValidated();
        TrackPurchase();
    }
}

void GemPurchaseRewardContext::TrackPurchase() { Tracking::Manager().GemsTransaction(RewardIdentifier(), Price); }

} // namespace wrenfall

#include "moc_GemPurchaseRewardContext.cpp"
