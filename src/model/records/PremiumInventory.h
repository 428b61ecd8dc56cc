#pragma once

#include "engine/data/Dictionary.h"
#include "engine/data/Record.h"

#include <QStringList>

#include <optional>

namespace wrenfall {

/// In a product's items, stands for the token of the running event.
inline constexpr QStringView ACTIVE_EVENT_TOKEN = u"ActiveEventToken";

/// One entry of the shop's catalogue.
struct PremiumProduct {
    /// In gems. For a sale: the percentage still paid.
    int Price = 0;
    /// Gems, a booster's minutes or a lore pack's base amount. For a sale: the percentage added.
    int Reward = 0;
    int Multi = 0;
    QString Description;
    QString DisplayName;
    /// What a package grants, one entry per unit. For a sale: what is on sale. For a web link: address, title, button.
    std::optional<QStringList> Items;
    QString UserBucket = u"Default"_s;
    QString GoogleSKU;
    QString AppleSKU;
    /// "text|RRGGBB"; either part may be empty.
    QString BadgeAndColor;
    QString LocaKey;

    QStringList ItemList() const { return Items.value_or(QStringList()); }

    JSON_FIELDS(FIELD(Price), FIELD(Reward), FIELD(Multi), FIELD(Description), FIELD(DisplayName), FIELD(Items),
                FIELD(UserBucket), FIELD(GoogleSKU), FIELD(AppleSKU), FIELD(BadgeAndColor), FIELD(LocaKey))
};

/// The player's gems, items, upgrades and offers as the server keeps them.
/// Times are seconds, counted from the moment the record arrived.
struct PremiumInventory {
    using Product = PremiumProduct;

    int PremiumCurrency = 0;
    /// The player's pricing bucket.
    QString Bucket;
    /// Upgrade levels by base name.
    Dictionary<int> PersistentBonuses;
    /// Counts by item name.
    Dictionary<int> ItemInventory;
    Dictionary<Product> Products;
    /// Also the level of the "PlusOneDailyGems" line.
    int DailyPremiumCurrency = 0;
    Dictionary<double> DailyRewardsRemaining;
    int DailyBonusPremiumCurrency = 0;
    int BonusPointsToLore = 0;
    int BonusBlueprintCap = 0;
    int EarnedCurrencySinceLastRefresh = 0;
    double TimeToNextFreePremiumCurrency = 0;
    bool OfferGemUpgrades = false;
    int SpentAmount = 0;
    int SpentCount = 0;
    /// How many more rewarded videos the counted placements may offer.
    int IsAdAvailable = 999;
    /// "PremiumPackage", "Sale", "VeltsPackage", "WebLink", "Offerwall", or empty.
    QString PromotionType;
    /// The first entry names the promotion.
    QStringList PromotedProducts;
    QStringList PastPromotions;
    double RemainingPromotionTime = 0;
    /// The phrase key of the conversion offer's header; empty when there is no such offer.
    QString ConversionPromo;
    /// The product of the daily deal.
    QString DailyReward;
    double RemainingDailyRewardTime = 0;
    /// Above 9 for a paying player.
    int PromoState = 1;

    /// A spend identifier is a product name with optional suffixes: "TimeWarp1|Default|GemSale".
    static QString ProductNameOf(const QString& identifier) { return identifier.section(u'|', 0, 0); }

    JSON_FIELDS(FIELD(PremiumCurrency), FIELD(Bucket), FIELD(PersistentBonuses), FIELD(ItemInventory), FIELD(Products),
                FIELD(DailyPremiumCurrency), FIELD(DailyRewardsRemaining), FIELD(DailyBonusPremiumCurrency),
                FIELD(BonusPointsToLore), FIELD(BonusBlueprintCap), FIELD(EarnedCurrencySinceLastRefresh),
                FIELD(TimeToNextFreePremiumCurrency), FIELD(OfferGemUpgrades), FIELD(SpentAmount), FIELD(SpentCount),
                FIELD(IsAdAvailable), FIELD(PromotionType), FIELD(PromotedProducts), FIELD(PastPromotions),
                FIELD(RemainingPromotionTime), FIELD(ConversionPromo), FIELD(DailyReward),
                FIELD(RemainingDailyRewardTime), FIELD(PromoState))
};

} // namespace wrenfall
