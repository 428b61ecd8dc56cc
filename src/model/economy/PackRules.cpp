/*
 * Holds the premium items that each pack type may give, and a short cut for the chance that a new
 * pack holds one. The lists carry their odds by repetition: ListOf writes an item once per share,
 * and each entry then weighs the same. ItemChance works from the rules alone and does not look at
 * the lists.
 */
#include "model/economy/PackRules.h"

namespace wrenfall::PackRules {
namespace {

using Items = std::vector<PremiumItemReward>;

struct WeightedItem {
    const char* Name;
    int Amount = 1;
    int Entries = 1;
};

// An item of amount 2 with 2 entries becomes two equal elements: the amount is what the player
// gets, the entries are its shares in the draw.
Items ListOf(std::initializer_list<WeightedItem> weighted)
{
    Items items;
    for (const WeightedItem& item : weighted)
        items.insert(items.end(), item.Entries, {ToText(item.Name), item.Amount});
    return items;
}

} // namespace

// The lists are built on the first call and live until the program ends, so the reference stays
// valid.
const Items& PremiumRewardOptions(const QString& typeId)
{
    // clang-format off
    static const Items rarest =
        ListOf({{"TimeWarp24", 1, 2}, {"TimeWarp24", 2, 5}, {"TimeWarp24", 3}, {"TimeWarp168"}, {"LorePackSmall"}});
    static const Items eventDefault = ListOf({{"TimeWarp6", 1, 4}, {"TimeWarp6", 2}, {"TimeWarp24", 2}});
    static const Dictionary<Items> byType = {
        {u"BoosterPack1"_s, ListOf({
            {"ClickBonus60"}, {"OfflineBonus24"}, {"ResearchBonus4"}, {"VendorBonus4"},
            {"ClickBonus60", 2}, {"OfflineBonus24", 2}, {"ResearchBonus4", 2}, {"VendorBonus4", 2},
            {"ClickBonus360"}, {"OfflineBonus144"}, {"ResearchBonus24"}, {"VendorBonus24"},
            {"TimeWarp6"}, {"TimeWarp6", 2}, {"TimeWarp24"}})},
        {u"BoosterPack2"_s, ListOf({{"TimeWarp6"}, {"TimeWarp6", 2, 2}, {"TimeWarp24", 1, 2}})},
        {u"BoosterPack3"_s, ListOf({{"TimeWarp6", 2}, {"TimeWarp6", 3}, {"TimeWarp24", 1, 5}, {"TimeWarp24", 2}})},
        {u"BoosterPackJewelry"_s, ListOf({{"TimeWarp24", 1, 2}, {"TimeWarp24", 2, 3}, {"LorePackSmall"}})},
        {u"BoosterPackMagnificent"_s,
            ListOf({{"TimeWarp6", 3, 2}, {"TimeWarp24", 1, 3}, {"TimeWarp24", 2}, {"LorePackSmall"}})},
        {u"BoosterPackTools"_s, rarest},
        {u"BoosterPackRenaissance"_s, rarest}};
    // clang-format on

    const Items* items = byType.Find(typeId);
    // A type that has no list of its own gets the event list.
    return items ? *items : eventDefault;
}

double ItemChance(const std::vector<BoosterPackRule>& rules)
{
    int guaranteed = 0;
    for (const BoosterPackRule& rule : rules)
        guaranteed += rule.Amount;
    if (guaranteed >= SLOT_COUNT)
        return 0;

    // Each slot's blueprint weighs 1, so this is the items' share of one slot, times the slots.
    const double weight = guaranteed * ITEM_WEIGHT / SLOT_COUNT;
    // With 4 guaranteed slots the weight is 4 * 0.25 / 9 = 0.111, and the chance 0.111 / 9.111 *
    // 9, about 0.11. Without rules it is 0.
    return weight / (SLOT_COUNT + weight) * SLOT_COUNT;
}

} // namespace wrenfall::PackRules
