#pragma once

#include <QString>

#include <utility>

namespace wrenfall {

/// The store's prices, by premium product name.
class IPurchaseProvider {
public:
    virtual ~IPurchaseProvider() = default;

    /// Rich text with raised cents and true, or "ERROR" and false.
    virtual std::pair<QString, bool> GetAsRealMoneyString(const QString& productId) const = 0;
    /// How much more the second product costs than the first, or "ERROR".
    virtual QString GetAsRealMoneyDiffString(const QString& productId1, const QString& productId2) const = 0;
    virtual QString GetCurrency(const QString& productId) const = 0;
    /// In millionths of the currency; 0 when unknown.
    virtual qint64 GetPrice(const QString& productId) const = 0;
};

} // namespace wrenfall
