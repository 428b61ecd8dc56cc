/*
 * Reads one product's price, reward and bucket from PremiumManager and lays the running sale over
 * them. Setting the name triggers the read, and the bindings made in the constructor then choose
 * between list and sale values. A sale is itself a product, whose price and reward figures are
 * read as percentages.
 */
#include "screens/shop/purchase/BasePurchaseRewardContext.h"

#include "hub/PlatformManager.h"
#include "model/shop/ItemRules.h"
#include "shop/PremiumManager.h"

namespace wrenfall {
namespace {

constexpr int MIN_WARP_TIME = 30;

/// None unless a sale runs and lists the product.
QString SaleOf(const QString& productName)
{
    if (PremiumManager::CurrentPromotionType() != u"Sale" || !PremiumManager::ContainsProduct(productName))
        return {};
    // A sale that names no product is no sale.
    const QStringList promoted = PremiumManager::CurrentPromotedProducts();
    if (promoted.isEmpty())
        return {};
    // Only the first promoted product can be the sale, and it applies only to the products among
    // its items.
    return PremiumManager::GetProductItems(promoted.first()).contains(productName) ? promoted.first() : QString();
}

} // namespace

BasePurchaseRewardContext::BasePurchaseRewardContext()
{
    // Assigning FinalPrice or FinalRewardAmount directly would remove these bindings, so change
    // only their inputs.
    FinalPrice.setBinding([this] { return PriceSaleActive ? SalePrice.value() : Price.value(); });
    FinalRewardAmount.setBinding([this] { return RewardSaleActive ? SaleRewardAmount.value() : RewardAmount.value(); });
}

void BasePurchaseRewardContext::SetProductName(const QString& name)
{
    ProductName = name;
    UpdateProduct();
}

void BasePurchaseRewardContext::UpdateProduct()
{
    Price = PremiumManager::GetProductPrice(ProductName);
    RewardAmount = PremiumManager::GetProductReward(ProductName);
    UserBucket = PremiumManager::GetProductUserBucket(ProductName);
    MinWarpTime = MIN_WARP_TIME;
    // Comes after Price and RewardAmount, because the sale values are calculated from them.
    ApplyRunningSale();

    if (const auto [text, isKnown] = PlatformManager::Instance->GetAsRealMoneyString(ProductName); isKnown)
        PriceString = text;
}

void BasePurchaseRewardContext::ApplyRunningSale()
{
    const QString sale = SaleOf(ProductName);
    const int percentPaid = sale.isEmpty() ? 0 : PremiumManager::GetProductPrice(sale);
    const int percentAdded = sale.isEmpty() ? 0 : PremiumManager::GetProductReward(sale);

    CurrentSale = sale;
    // The two halves are independent: a sale with 0 here leaves the price alone and may still
    // raise the reward. The sale price is set before its flag, so FinalPrice does not switch to an
    // outdated one.
    if (percentPaid > 0)
        SalePrice = CalcSalePrice(Price, percentPaid);
    PriceSaleActive = percentPaid > 0;
    if (percentAdded > 0)
        SaleRewardAmount = CalcSaleReward(RewardAmount, percentAdded);
    RewardSaleActive = percentAdded > 0;
}

QString BasePurchaseRewardContext::RewardIdentifier() const
{
    const QString identifier = ProductName.value() + u'|' + UserBucket.value();
    return CurrentSale.value().isEmpty() ? identifier : identifier + u'|' + CurrentSale.value();
}

} // namespace wrenfall

#include "moc_BasePurchaseRewardContext.cpp"
