#pragma once

#include "screens/shop/gems/GemPackageEntry.h"

Q_MOC_INCLUDE("screens/shop/bundles/BundleContext.h")

namespace wrenfall {

class BundleContext;

/// The running promotion as the player sees it. Its texts are in the language in which it was built.
class SpecialDeal : public wrenfall::GemPackageEntry {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// "VeltsPackage", "PremiumPackage", "WebLink" or "Sale".
    BOUND(QString, DealType)
    BOUND(QString, LocalizedName)
    BOUND(QString, HeaderText)
    BOUND(QString, Description)
    BOUND(QString, ButtonLabel)
    BOUND(QString, Icon)
    BOUND(QString, BigIcon)
    BOUND(QString, MultiplierText)
    /// The phrase of the value badge, whose {0} is `FreePercent`.
    BOUND(QString, FreeFormat)
    /// Seconds.
    BOUND(float, RemainingTime, 0)
    /// None once it is over, and while it has more than a week to go.
    BOUND(QString, RemainingTimeString)
    /// What it holds, when that is enough for a list.
    BOUND_CHILD(BundleContext, Bundle)

public:
    SpecialDeal(IAPPopupContext& gemShop, const QString& dealType);

    /// Reads the product again, and its contents with it.
    void UpdateProduct();
    bool ShowWithBundleContext() const;
    void SetValueBadge(const QString& format, double share);
};

} // namespace wrenfall
