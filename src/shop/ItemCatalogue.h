#pragma once

#include "engine/Singleton.h"

#include <QStringList>

namespace wrenfall {

/// Items of one kind, from small to large.
struct ItemFamily {
    QStringList Items;
    /// One sprite per item. A family that has a video item holds that one's sprite at the end.
    QStringList Icons;
    /// The phrase that names the family, where its items' own phrases do not.
    QString FamilyPhrase = {};

    /// None for an item of another family.
    QString IconOf(const QString& item) const { return Icons.value(Items.indexOf(item)); }
};

/// The names of the premium items and upgrades, with their icons and texts.
class ItemCatalogue : public Singleton<ItemCatalogue> {
public:
    ItemCatalogue();

    ItemFamily TIME_WARPS;
    ItemFamily CLICK_BOOSTER;
    ItemFamily OFFLINE_BOOSTER;
    ItemFamily RESEARCH_BOOSTER;
    ItemFamily VENDOR_BOOSTER;
    ItemFamily SPEED_BOOSTER;
    ItemFamily LORE_PACKS;
    const ItemFamily DAILY_GEMS;
    const ItemFamily RESEARCH_BOOSTER_UPGRADE;
    const ItemFamily OFFLINE_BOOSTER_UPGRADE;
    const ItemFamily CLICK_BOOSTER_UPGRADE;
    const ItemFamily VENDOR_BOOSTER_UPGRADE;
    const ItemFamily GENERIC_BOOSTER;

    /// For a build without purchases: empties the item lists of the first seven families for the rest of the run.
    void RemovePremiumItems();

    /// A sprite name, or none. Also knows the packs' tokens.
    static QString GetIconForItem(const QString& item);
    /// None for a name without a phrase.
    static QString GetLocaForItem(const QString& item);
    /// The lore in a pack of that reward, for this player now.
    static int CalcLoreForReward(int reward);

private:
    const ItemFamily* TimedFamilyOf(const QString& item) const;
    const ItemFamily* UpgradeFamilyOf(const QString& item) const;
};

} // namespace wrenfall
