#pragma once

#include "screens/shop/purchase/BasePurchaseRewardContext.h"

#include <QColor>

namespace wrenfall {

class IAPPopupContext;

/// A package of gems that the store sells for money.
class GemPackageEntry : public wrenfall::BasePurchaseRewardContext {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    static constexpr QColor DEFAULT_BADGE_COLOR{0x4D, 0x6B, 0xC4};

    /// What it gives beyond the usual rate: 0.2 is 20 % more.
    BOUND(double, FreePercent, 0)
    BOUND(QString, ExtraBadge)
    BOUND(QColor, BadgeColor, DEFAULT_BADGE_COLOR)
    BOUND(QString, PackImage)

public:
    explicit GemPackageEntry(IAPPopupContext& gemShop) : parentContext(gemShop) {}

    /// Offers a larger package in its place. False when there is none, which leaves nothing to do without a store.
    Q_INVOKABLE bool OnPicked();
    void OnRewardValidated() override {}

    /// From "label|RRGGBB". A part that is missing or malformed leaves its value alone.
    void ApplyBadge(const QString& badgeAndColor);
    /// Sets `FreePercent` from what it is worth and what it costs, in one unit.
    void Appraise(double worth, double price);

protected:
    IAPPopupContext& parentContext;
};

} // namespace wrenfall
