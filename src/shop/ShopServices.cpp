/*
 * Builds the shop's managers and providers as one block and hands out references and pointers into
 * it. They stay valid only as long as the ShopServices object lives.
 */
#include "shop/ShopServices.h"

#include "config/Settings.h"
#include "model/shop/Catalogue.h"
#include "platform/ads/StandInAdNetwork.h"
#include "platform/ads/StandInOfferWall.h"
#include "platform/store/StandInStore.h"
#include "shop/ItemCatalogue.h"
#include "shop/PremiumManager.h"
#include "shop/PromotionManager.h"
#include "shop/ads/MobileAdProvider.h"
#include "shop/ads/PersonalizedAdsConsent.h"
#include "shop/prices/MobileIAPProvider.h"

namespace wrenfall {
namespace {

// Entries of another kind than Store are left out. If two entries share a GoogleSKU, the later
// price replaces the earlier one.
Dictionary<int> ListPricesInCents()
{
    Dictionary<int> prices;
    for (const CatalogueEntry& entry : Catalogue::Shipped().Entries.Values()) {
        if (entry.Kind == ProductKind::Store)
            prices[entry.GoogleSKU] = entry.Price;
    }
    return prices;
}

} // namespace

// Members are built from top to bottom and destroyed in reverse. Videos and Offers must stay above
// Ads, and Store above Purchases, because they are passed to those constructors.
struct ShopServices::Members {
    ItemCatalogue Items;
    PremiumManager Premium;
    PromotionManager Promotions;
    PersonalizedAdsConsent Consent;

    StandInAdNetwork Videos;
    StandInOfferWall Offers{GameSettings::Instance->OfferWallSecret};
    MobileAdProvider Ads{Videos, Offers};

    StandInStore Store{ListPricesInCents()};
    MobileIAPProvider Purchases{Store};
};

ShopServices::ShopServices() : members(std::make_unique<Members>()) {}
// Defined here because unique_ptr needs the complete Members type to delete it.
ShopServices::~ShopServices() = default;

IAdProvider& ShopServices::Ads() { return members->Ads; }
IPurchaseProvider& ShopServices::Purchases() { return members->Purchases; }
PersonalizedAdsConsent* ShopServices::Consent() { return &members->Consent; }
StandInAdNetwork* ShopServices::Videos() { return &members->Videos; }
StandInOfferWall* ShopServices::Offers() { return &members->Offers; }

} // namespace wrenfall

#include "moc_ShopServices.cpp"
