#pragma once

#include "engine/Event.h"
#include "screens/shop/gems/GemPackageEntry.h"

namespace wrenfall {

/// Offers a larger gem package in the place of the one that the player picked.
class ConversionPromoContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The gem shop's own package; none until one was picked.
    BOUND(wrenfall::GemPackageEntry*, DefaultPackage, nullptr)
    BOUND_CHILD(GemPackageEntry, PromotedPackage)
    BOUND(QString, PromoHeader)
    BOUND(QString, PromoText)

public:
    explicit ConversionPromoContext(IAPPopupContext& gemShop);

    void Update(float /*elapsed*/) {}
    /// Prepares the offer for the package of that reward identifier. False when there is none to make.
    bool OnPurchase(const QString& rewardIdentifier);

private:
    /// Logs the offer where it is made, not where it is only said again in another language.
    void Describe(bool logs);

    IAPPopupContext& parentContext;
    /// The first tier that was promoted; later offers never go below it.
    int minimumPromotedTier = -1;
    Subscription languageChanges;
};

} // namespace wrenfall
