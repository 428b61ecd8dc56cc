#pragma once

#include "engine/data/Dictionary.h"

#include <functional>

namespace wrenfall {

struct StoreProduct {
    /// In the player's currency and format, such as "4,99 €".
    QString PriceText;
    QString CurrencyCode;
    /// Millionths of the currency.
    qint64 PriceMicros = 0;
};

/// The device's app store, as far as it tells prices.
class StoreService {
public:
    /// By store product id.
    using Products = Dictionary<StoreProduct>;

    virtual ~StoreService() = default;

    virtual void RequestProducts(std::function<void(Products)> onDelivered) = 0;
};

} // namespace wrenfall
