/*
 * Works out what an item does, costs and grants from its name or a few numbers, with no state kept
 * between calls. Upper and lower case count in the names. For upgrades, `Split` comes first, and
 * its `BaseName` then tells `IsUpgradeLine` and `OwnedLevel` which line is meant.
 */
#include "model/shop/ItemRules.h"

#include "engine/Numbers.h"
#include "model/records/PremiumInventory.h"

#include <QRegularExpression>

namespace wrenfall {
namespace {

constexpr QStringView DAILY_GEMS_LINE = u"PlusOneDailyGems";
constexpr QStringView UPGRADE_LINES[] = {DAILY_GEMS_LINE, u"ResearchBonusEffect", u"OfflineBonusEffect",
                                         u"ClickBonusEffect", u"VendorBonusEffect"};

} // namespace

ItemEffect EffectOfItem(const QString& itemName)
{
    if (itemName.startsWith(u"TimeWarp"))
        return ItemEffect::TimeWarp;
    if (itemName.startsWith(u"LorePack"))
        return ItemEffect::Lore;
    // An unknown name counts as a booster, for which `BoosterOfItem` falls back to SpeedBonus.
    return itemName == u"RatingReward" ? ItemEffect::Gems : ItemEffect::Booster;
}

QString BoosterOfItem(const QString& itemName)
{
    for (const QString& booster : {u"ClickBonus"_s, u"OfflineBonus"_s, u"ResearchBonus"_s, u"VendorBonus"_s}) {
        if (itemName.startsWith(booster))
            return booster;
    }
    return u"SpeedBonus"_s;
}

bool IsVideoItem(const QString& itemName) { return itemName.contains(u"Video"); }

int CalcLoreForReward(int reward, int pointsToLore, qint64 alltimeLore)
{
    // Up to 3,161 lore the exponent stays 1. With 99,999 it is 1 + 0.125 x (5 - 3.5) = 1.1875, so
    // a reward of 16 at 10 points gives 269 instead of 160.
    const double exponent = 1 + 0.125 * std::max(0.0, std::log10(static_cast<double>(alltimeLore) + 1) - 3.5);
    return Saturate(std::floor(std::pow(reward, exponent) * pointsToLore));
}

// Both in hundredths first: 0.01 has no exact double, and 1.1 x 100 would be a hair above 110 and round up to 111.
int CalcSalePrice(int price, int percentPaid)
{
    // 25 at 30 percent paid is 7.5, rounded up to 8. The cast comes first so that the product
    // cannot overflow an int.
    return percentPaid > 0 ? Saturate(std::ceil(static_cast<double>(price) * percentPaid / 100)) : price;
}

double CalcSaleReward(double reward, int percentAdded)
{
    return percentAdded > 0 ? std::ceil(reward * (100.0 + percentAdded) / 100) : reward;
}

std::optional<UpgradeName> UpgradeName::Split(const QString& itemName)
{
    // The match may start or end inside the name, so "Pack3Video" gives "Pack" and 3; digits
    // without a letter or space before them give none.
    static const QRegularExpression persistentItemRegex(u"([A-Za-z ]+)([0-9]+)"_s);
    const QRegularExpressionMatch match = persistentItemRegex.match(itemName);
    if (!match.hasMatch())
        return {};
    // Goes through double because `toInt` would give 0 for a number too large for an int.
    return UpgradeName{match.captured(1), Saturate(match.captured(2).toDouble())};
}

bool UpgradeName::IsUpgradeLine() const
{
    return std::ranges::any_of(UPGRADE_LINES, [this](QStringView line) { return BaseName.startsWith(line); });
}

int UpgradeName::OwnedLevel(const PremiumInventory& inventory) const
{
    return BaseName.startsWith(DAILY_GEMS_LINE) ? inventory.DailyPremiumCurrency
                                                : inventory.PersistentBonuses.ValueOr(BaseName);
}

} // namespace wrenfall
