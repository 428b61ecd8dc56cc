#pragma once

#include "engine/binding/Collection.h"
#include "engine/binding/Context.h"

Q_MOC_INCLUDE("screens/shop/deals/DailyDealReward.h")
Q_MOC_INCLUDE("screens/shop/deals/SpecialDeal.h")

namespace wrenfall {

class DailyDealReward;
class GemPackageEntry;
class SpecialDeal;

/// The gem shop: its five packages, the deal of the running promotion, and the two invitations to look elsewhere.
class IAPPopupContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND(double, PremiumCurrency, 0)
    /// The offer that the player could not afford, its price and the gems missing. Without one, the price is 0.
    BOUND(QString, LastPremiumName)
    BOUND(int, LastPremiumPrice, 0)
    BOUND(int, LastPremiumPriceDifference, 0)
    /// The shop is open because of that offer.
    BOUND(bool, IsShortOfGems, false)
    /// In the order of their tiers.
    BOUND_LIST(GemPackageEntry, GemPackages)

    BOUND_CHILD(SpecialDeal, CurrentSpecialDeal)
    /// Nothing fills this slot.
    BOUND_CHILD(DailyDealReward, CurrentDailyDeal)
    BOUND(bool, BlinkSpecialDeal, false)
    BOUND(QString, RemainingTimeString)
    // What the deals so far have asked of the layout. Only the last is ever lowered again.
    BOUND(bool, PremiumPackagePromoDeal, false)
    BOUND(bool, StarterpackAndBoosterPromoDeal, false)
    BOUND(bool, PromoNeedsImage, false)
    BOUND(bool, PromoNeedsText, false)
    BOUND(bool, IsStarterPack, false)

    BOUND(bool, CrossPromoVisible, false)
    BOUND(bool, DiscordPromoVisible, false)

public:
    /// Seconds.
    static constexpr float TIME_TO_BLINK_AGAIN = 7200;

    IAPPopupContext();

    void Update(float elapsed);
    /// The next update builds the deal anew, in the language of that moment.
    void ClearDeals();
    /// The deal on show says what it is in the current language, and stays.
    void RemakeDealTexts();

    /// Opens the shop for an offer that the player cannot afford.
    void NotEnoughPremium(const QString& productName, int price, bool trackClickPromotion);
    Q_INVOKABLE void OpenIAPShop() { NotEnoughPremium({}, 0, true); }
    /// The on-screen offer was tapped.
    Q_INVOKABLE void OnPromotionOpened();
    void OnOpen() {}
    void OnClose() {}

    /// What one gem costs in the smallest package, in the server's price units; 0 when that has no gems.
    double CalcReferencePrice() const;

    // The invitations, in IAPPopupInvitations.cpp.
    Q_INVOKABLE void OnOpenCrossPromo();
    Q_INVOKABLE void OnCrossPromoLink();
    Q_INVOKABLE void OnCrossPromoDecline();
    Q_INVOKABLE void OnOpenDiscordPromo();
    Q_INVOKABLE void OnDiscordPromoLink();
    Q_INVOKABLE void OnDiscordPromoDecline();

private:
    void RefreshInventory();
    void ClearDailyDeal();
    void UpdateDealTimer(float elapsed, bool isTick);
    void OfferInvitations();
    QString DisplayNameOf(const QString& productName) const;

    // The deals, in IAPPopupDeals.cpp. Each builder answers none for a product that lacks what its deal needs.
    void SelectSpecialDeal(const QString& product);
    Owned<SpecialDeal> HandleVeltsPackage(const QString& product);
    Owned<SpecialDeal> HandlePremiumPackage(const QString& product);
    Owned<SpecialDeal> HandleWebLink(const QString& product);
    Owned<SpecialDeal> HandleOfferwall(const QString& product);
    Owned<SpecialDeal> HandleSale(const QString& product);
    void InitSpecialDealCommonProperties(SpecialDeal& deal, const QString& product);
    void WriteDealTexts(SpecialDeal& deal);
    void ApplyAbTestTexts(SpecialDeal& deal);
    void ChooseLooks(SpecialDeal& deal);

    int currentInventoryVersion = -1;
    /// Counts only during the deal's last twelve hours.
    float timeSinceOpenedLastTime = TIME_TO_BLINK_AGAIN;
    /// Seconds towards the next tick; the first frame is one.
    float lastTimerUpdates = 1;
    /// The last one that was logged as unknown.
    QString unknownPromotionType;
};

} // namespace wrenfall
