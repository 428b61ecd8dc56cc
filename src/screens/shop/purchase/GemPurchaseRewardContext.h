#pragma once

#include "screens/shop/purchase/BasePurchaseRewardContext.h"

namespace wrenfall {

class IAPPopupContext;

/// An offer that is paid with gems: checks the balance, spends, grants and tracks.
class GemPurchaseRewardContext : public wrenfall::BasePurchaseRewardContext {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// For the button's looks; it follows the price and the player's gems by itself.
    BOUND(bool, HasEnoughGems, false)

public:
    explicit GemPurchaseRewardContext(IAPPopupContext& gemShop);

    /// The spend takes effect at once and reaches the server later; otherwise the screen waits for the answer.
    bool NonBlockingPurchases = false;

    Q_INVOKABLE void OnPurchaseClicked();
    /// False when the gem shop was opened instead.
    bool DoPurchase();
    /// True when the player can pay; otherwise it opens the gem shop.
    bool ShowShopWhenNotEnoughPremium();
    /// Reports the list price, also during a sale.
    void TrackPurchase();

protected:
    /// For a blocking purchase, the wait indicator is up already.
    virtual void ConsumePremiumCurrency();
    /// The answer of the spend. The error is empty on success.
    void OnBonusBought(const QString& error);
    /// What the gem shop calls the offer when gems are missing.
    virtual QString NameInGemShop() const { return ProductName; }
    /// For an offer whose request the server charges itself: the wait gives way to the confirmation of the spend
    /// (`productName` names it there), and comes back when the player confirms and `send` is called.
    void ConfirmThenSend(const QString& productName, std::function<void()> send);

    IAPPopupContext& iapContext;
};

} // namespace wrenfall
