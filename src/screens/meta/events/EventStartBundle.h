#pragma once

#include "screens/shop/bundles/BundleContext.h"

#include <QStringList>

namespace wrenfall {

class EventOverlayContext;

/// One of the three ways into an event: its pass, bought with gems, and the terms that it gives the event workshop.
/// A bought pass joins the event at once.
class EventStartBundle : public wrenfall::BundleContext {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The values of the comparison, in the order of the overlay's rows.
    BOUND(QStringList, JoinOfferAttributes)

public:
    EventStartBundle(EventOverlayContext& parent, IAPPopupContext& iapContext, const QString& productName);

    /// Production speed, vendor revenue and offline production, as factors.
    double SpeedMultiplier = 1;
    double MerchantMultiplier = 1;
    double OfflineMultiplier = 1;
    int MaxLevel = 100;
    /// Every so many levels after the tenth, the level-up scale holds a token.
    int TokenCadence = 4;

    void OnRewardValidated() override;
    /// Writes the comparison anew, as after a change of language.
    void RelistAttributes();

protected:
    void ConsumePremiumCurrency() override;

private:
    void ReadTerms();
    void ListAttributes();
    QString TokenDropChance() const;
    void OnAfterRefresh(bool canJoin);
    void ConsumePremiumCurrencyForEventJoin();
    void OnBonusBoughtForEventJoin(const QString& error);

    EventOverlayContext& parent;
};

} // namespace wrenfall
