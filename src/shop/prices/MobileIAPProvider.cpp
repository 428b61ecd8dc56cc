/*
 * Keeps the product list that the store delivers and answers every price query from it, after
 * PremiumManager has turned the product name into an SKU. A product that is not found gives a
 * fixed answer: "ERROR", "USD" or 0. The two text queries also give "ERROR" unless the IAPEnabled
 * constant is "true"; currency and raw price ignore that switch.
 */
#include "shop/prices/MobileIAPProvider.h"

#include "config/Constants.h"
#include "engine/Numbers.h"
#include "shop/PremiumManager.h"

#include <QRegularExpression>

namespace wrenfall {
namespace {

const QString UNKNOWN_PRICE = u"ERROR"_s;

bool ArePurchasesOn() { return Constants::Instance->Get(Constants::Type::IAPEnabled) == u"true"; }

/// "$4.99" loses its separator and gets raised cents; "$4.00" becomes "$4".
QString RaiseCents(const QString& price)
{
    // Matches only when exactly two digits follow the last separator: "1.234,56 €" splits into
    // "1.234", "56" and " €", while "¥1,234" does not match and stays whole.
    static const QRegularExpression withCents(u"^(.+)[.,]([0-9]{2})([^0-9]*)$"_s);
    const QRegularExpressionMatch match = withCents.match(price);
    if (!match.hasMatch())
        return price;

    const QString cents = match.captured(2);
    const QString raised = cents == u"00" ? QString() : Format(u"<sup><size=+4>{0}</size></sup>", cents);
    return match.captured(1) + raised + match.captured(3);
}

/// Keeps the currency sign where `price` has it.
QString WithAmount(QString price, const QString& amount)
{
    // Spans the first digit to the last, so inner separators are replaced too: "$1,234.99" with
    // the amount "5" becomes "$5".
    static const QRegularExpression number(u"[0-9](.*[0-9])?"_s);
    const QRegularExpressionMatch match = number.match(price);
    return match.hasMatch() ? price.replace(match.capturedStart(), match.capturedLength(), amount) : amount;
}

} // namespace

MobileIAPProvider::MobileIAPProvider(StoreService& store)
{
    // The list is stored before the version goes up, so that anything reacting to the new version
    // reads the new prices.
    store.RequestProducts([this](StoreService::Products delivered) {
        products = std::move(delivered);
        ++PremiumManager::InventoryVersion;
    });
}

const StoreProduct* MobileIAPProvider::Find(const QString& productId) const
{
    return products.Find(PremiumManager::GetProductSKU(productId));
}

std::pair<QString, bool> MobileIAPProvider::GetAsRealMoneyString(const QString& productId) const
{
    const StoreProduct* product = Find(productId);
    if (!product || !ArePurchasesOn())
        return {UNKNOWN_PRICE, false};
    return {RaiseCents(product->PriceText), true};
}

QString MobileIAPProvider::GetAsRealMoneyDiffString(const QString& productId1, const QString& productId2) const
{
    const StoreProduct* first = Find(productId1);
    const StoreProduct* second = Find(productId2);
    if (!first || !second || !ArePurchasesOn())
        return UNKNOWN_PRICE;

    // Ten thousand micros are one cent: 4990000 and 9990000 differ by 500 cents, and "$4.99"
    // becomes "$5". The 'g' format drops trailing zeros, so 250 cents read "2.5".
    const double cents = RoundHalfEven(static_cast<double>(second->PriceMicros - first->PriceMicros) / 10'000);
    return WithAmount(first->PriceText, QString::number(cents / 100, 'g', 15));
}

QString MobileIAPProvider::GetCurrency(const QString& productId) const
{
    const StoreProduct* product = Find(productId);
    return product && !product->CurrencyCode.isEmpty() ? product->CurrencyCode : u"USD"_s;
}

qint64 MobileIAPProvider::GetPrice(const QString& productId) const
{
    const StoreProduct* product = Find(productId);
    return product ? product->PriceMicros : 0;
}

} // namespace wrenfall
