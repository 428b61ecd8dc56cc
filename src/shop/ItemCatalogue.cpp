/*
 * Answers which sprite and which text belong to an item name. The constructor fills one family per
 * kind of item, with names and sprites paired by position, and the lookups first find the family
 * that lists a name and then read the sprite or phrase from it. Names that no searched family
 * lists fall through to the booster packs for an icon, or to their own phrase for a text. The
 * static lookups go through `Instance`, so the catalogue must exist before they are called.
 */
#include "shop/ItemCatalogue.h"

#include "loca/Localization.h"
#include "meta/MetaManager.h"
#include "model/records/BoosterPackTemplate.h"
#include "model/shop/ItemRules.h"
#include "shop/PremiumManager.h"

namespace wrenfall {
namespace {

using Families = std::initializer_list<const ItemFamily*>;

// Keeps the order of the names, which matters because `IconOf` finds a sprite by the index of its
// item.
QStringList Sprites(const QStringList& names)
{
    QStringList sprites;
    for (const QString& name : names)
        sprites << u"Sprites/"_s + name;
    return sprites;
}

// The result points at the catalogue's own member, not into the temporary list, so it stays usable
// after the call. Null means that no family in the list holds the item; the first match wins.
const ItemFamily* FamilyOf(const QString& item, Families families)
{
    const auto found = std::ranges::find_if(families, [&](auto* family) { return family->Items.contains(item); });
    return found == families.end() ? nullptr : *found;
}

std::shared_ptr<BoosterPackTemplate> PackForIcon(const QString& item)
{
    auto pack = PremiumManager::GetBoosterPackForItem(item);
    if (item == ACTIVE_EVENT_TOKEN) {
        // Between events the promise of a token still needs a picture.
        for (const QString& token : {u"TokenRenaissance"_s, u"TokenTools"_s})
            pack = pack ? pack : PremiumManager::GetBoosterPackForItem(token);
    }
    return pack;
}

} // namespace

// Position alone pairs an item with its sprite: "TimeWarp24" has index 2 and so gets
// "Sprites/TimeWarp_L". The numbers inside the names need not agree, as "ResearchBonusEffect4" at
// index 0 goes with "ResearchBoost_S_6". A new item must therefore be inserted at the same place
// in both lists, ahead of a trailing video sprite.
ItemCatalogue::ItemCatalogue()
    : TIME_WARPS{{"TimeWarp1", "TimeWarp6", "TimeWarp24", "TimeWarp168"},
                 Sprites({"TimeWarp_S", "TimeWarp_M", "TimeWarp_L", "TimeWarp_XL", "TimeWarp_Video"}),
                 "TimeWarp"},
      CLICK_BOOSTER{{"ClickBonus15", "ClickBonus60", "ClickBonus360"},
                    Sprites({"ClickBoost_S", "ClickBoost_M", "ClickBoost_L", "ClickBoost_Video"}),
                    "ClickBonusBonus"},
      OFFLINE_BOOSTER{{"OfflineBonus6", "OfflineBonus24", "OfflineBonus144"},
                      Sprites({"OfflineBoost_S", "OfflineBoost_M", "OfflineBoost_L", "OfflineBoost_Video"}),
                      "OfflineBonusBonus"},
      RESEARCH_BOOSTER{{"ResearchBonus1", "ResearchBonus4", "ResearchBonus24"},
                       Sprites({"ResearchBoost_S", "ResearchBoost_M", "ResearchBoost_L", "ResearchBoost_Video"}),
                       "ResearchBonusBonus"},
      VENDOR_BOOSTER{{"VendorBonus1", "VendorBonus4", "VendorBonus24"},
                     Sprites({"MerchantBoost_S", "MerchantBoost_M", "MerchantBoost_L", "MerchantBoost_Video"}),
                     "VendorBonusBonus"},
      SPEED_BOOSTER{{"SpeedBonusPremium"}, Sprites({"SpeedBoost_Premium", "SpeedBoost_Video"})},
      LORE_PACKS{{"LorePackSmall", "LorePackMedium", "LorePackLarge", "LorePackMega"},
                 Sprites({"LorePacks_S", "LorePacks_M", "LorePacks_L", "LorePacks_XL"})},
      DAILY_GEMS{{"PlusOneDailyGems4", "PlusOneDailyGems9"}, Sprites({"5DailyGems", "10DailyGems"})},
      RESEARCH_BOOSTER_UPGRADE{{"ResearchBonusEffect4", "ResearchBonusEffect6", "ResearchBonusEffect10"},
                               Sprites({"ResearchBoost_S_6", "ResearchBoost_S_10", "ResearchBoost_S_20"}),
                               "ResearchBonusBonus"},
      OFFLINE_BOOSTER_UPGRADE{{"OfflineBonusEffect2", "OfflineBonusEffect3", "OfflineBonusEffect5"},
                              Sprites({"OfflineBoost_S_3", "OfflineBoost_S_5", "OfflineBoost_S_10"}),
                              "OfflineBonusBonus"},
      CLICK_BOOSTER_UPGRADE{{"ClickBonusEffect2", "ClickBonusEffect3", "ClickBonusEffect5"},
                            Sprites({"ClickBoost_S_3", "ClickBoost_S_5", "ClickBoost_S_10"}),
                            "ClickBonusBonus"},
      VENDOR_BOOSTER_UPGRADE{{"VendorBonusEffect2", "VendorBonusEffect3", "VendorBonusEffect5"},
                             Sprites({"MerchantBoost_S_3", "MerchantBoost_S_5", "MerchantBoost_S_10"}),
                             "VendorBonusBonus"},
      GENERIC_BOOSTER{{"SmallBoost", "MediumBoost", "LargeBoost"},
                      Sprites({"SmallBoostsReward", "MediumBoostsReward", "LargeBoostsReward"})}
{
}

// Only the names go; sprites and phrases stay. Since families are found by name, the emptied ones
// no longer match in any lookup, while the upgrades, daily gems and generic boosters are still
// found.
void ItemCatalogue::RemovePremiumItems()
{
    for (ItemFamily* family : {&TIME_WARPS, &CLICK_BOOSTER, &OFFLINE_BOOSTER, &RESEARCH_BOOSTER, &VENDOR_BOOSTER,
                               &SPEED_BOOSTER, &LORE_PACKS})
        family->Items.clear();
}

// These five families all have a `FamilyPhrase`, which `GetLocaForItem` appends to the item's own
// phrase. A family added here needs one too.
const ItemFamily* ItemCatalogue::TimedFamilyOf(const QString& item) const
{
    return FamilyOf(item, {&TIME_WARPS, &CLICK_BOOSTER, &OFFLINE_BOOSTER, &RESEARCH_BOOSTER, &VENDOR_BOOSTER});
}

// The text of these items is built from the family phrase and the product's reward, because the
// item name itself is not looked up as a phrase.
const ItemFamily* ItemCatalogue::UpgradeFamilyOf(const QString& item) const
{
    return FamilyOf(
        item, {&CLICK_BOOSTER_UPGRADE, &OFFLINE_BOOSTER_UPGRADE, &RESEARCH_BOOSTER_UPGRADE, &VENDOR_BOOSTER_UPGRADE});
}

QString ItemCatalogue::GetIconForItem(const QString& item)
{
    const ItemCatalogue& self = *Instance;
    // All three searches run before the loop starts, and the loop then takes the first that found
    // a family.
    for (const ItemFamily* family : {self.TimedFamilyOf(item), self.UpgradeFamilyOf(item),
                                     FamilyOf(item, {&self.LORE_PACKS, &self.DAILY_GEMS, &self.GENERIC_BOOSTER})}) {
        if (family)
            return family->IconOf(item);
    }
    const auto pack = PackForIcon(item);
    return pack ? pack->GetTokenIconPath() : QString();
}

// A timed item joins two phrases: "TimeWarp6" gives the phrase for "TimeWarp6", a space and the
// phrase for "TimeWarp".
QString ItemCatalogue::GetLocaForItem(const QString& item)
{
    const Localization& phrases = *Localization::Instance;
    if (const ItemFamily* family = Instance->TimedFamilyOf(item))
        return phrases.Find(item) + u' ' + phrases.Find(family->FamilyPhrase);

    // Comes from the premium record, not from this catalogue, and is -1 while that record lacks
    // the product.
    const int reward = PremiumManager::GetProductReward(item);
    if (const ItemFamily* family = Instance->UpgradeFamilyOf(item))
        return Phrase(u"BoostEffectUpgradeFormat"_s, phrases.Find(family->FamilyPhrase), reward);
    if (Instance->DAILY_GEMS.Items.contains(item))
        return Phrase(u"DailyGemUpgradeFormat"_s, reward);
    return phrases.Find(item);
}

int ItemCatalogue::CalcLoreForReward(int reward)
{
    const MetaManager& meta = *MetaManager::Instance;
    // The qualifier is required: inside the class the bare name finds this one-argument member,
    // which hides the free function with three arguments.
    return wrenfall::CalcLoreForReward(reward, meta.GetPointsToLore(), meta.GetAlltimeLore());
}

} // namespace wrenfall
