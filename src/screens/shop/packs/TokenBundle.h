#pragma once

#include "screens/shop/bundles/BundleContext.h"

namespace wrenfall {

/// A bundle of a pack's tokens, and what it saves against opening as many slots one by one.
class TokenBundle : public wrenfall::BundleContext {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND(int, Amount, 0)
    /// Percent, in steps of ten; 0 when there is nothing to compare with.
    BOUND(int, Discount, 0)

public:
    TokenBundle(const QString& tokenType, IAPPopupContext& gemShop);

    void UpdateAmountAndDiscount();

private:
    QString tokenType;
};

} // namespace wrenfall
