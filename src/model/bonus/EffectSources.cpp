/*
 * Decides which sources feed each effect and returns them as one list. MakeEffectSources creates a
 * SourceList for the effect, and the matching List function offers it the candidates in display
 * order. The SourceList then adds a candidate or silently drops it, judging by the event settings,
 * the premium state and the deactivated tags, so the List functions need no conditions of their
 * own. Base values and boosters pass in both kinds of workshop, blueprint sets and premium
 * upgrades just in the core workshop.
 */
#include "model/bonus/EffectSources.h"

#include "model/records/EventData.h"
#include "model/score/ScoreConsts.h"
#include "model/surroundings/WorkshopSurroundings.h"

namespace wrenfall {
namespace {

using namespace SCORE_CONSTS;
using enum ScoreType;

constexpr int ADDITIONAL_SET_RANKS = 5;

/// Builds the list of one effect. Each kind of source knows in which workshops it counts, and is left out elsewhere.
class SourceList {
public:
    // The premium state is kept by reference and handed on to the boosters, which keep that
    // reference too. The surroundings must therefore outlive the finished sources, not just this
    // builder.
    SourceList(BonusEffects effect, const EventSettings* event, const WorkshopSurroundings& surroundings)
        : effect(effect), event(event), premium(surroundings.Premium),
          deactivatedTags(surroundings.Constants.DeactivatedTags())
    {
    }

    EffectList Sources;

    void Base(double coreValue, auto EventSettings::*eventValue)
    {
        // The event's value replaces the core value and is not multiplied with it.
        Add<BaseTemplate>(event ? event->*eventValue : coreValue);
    }

    void LevelBonus()
    {
        // Without resets a fixed factor of 1 stands in for the level bonus: it leaves the product
        // unchanged but still gives the list an entry.
        if (event && !event->ResetsEnabled)
            return Add<BaseTemplate>(1.0);
        // A copy, because an event shortens it while the shared table must stay whole.
        Amounts amounts = LEVEL_BONUS;
        // A soft cap of 5 keeps the entries 0 to 5, six in all. The clamp keeps at least entry 0
        // and stops a high cap from growing the table with empty ranks.
        if (event)
            amounts.resize(std::clamp<qsizetype>(event->LevelSoftCap, 0, std::ssize(amounts) - 1) + 1);
        // Goes straight to AddRanked, so AchievementsEnabled has no say in the level bonus; a
        // deactivated tag can still remove it.
        AddRanked<AchievementTemplate>(Level, u"LevelAchievementBonus"_s, amounts, Requirements{});
    }

    void Achievement(ScoreType type, const QString& name, const Amounts& amounts, const Requirements& requirements)
    {
        if (!event || event->AchievementsEnabled)
            AddRanked<AchievementTemplate>(type, name, amounts, requirements);
    }

    void MedalBonus()
    {
        // Event workshops never count medals, even when their other achievements are enabled.
        if (!event)
            Achievement(EventMedals, u"EventMedalsAchievementBonus"_s, EVENT_MEDALS_BONUS, EVENT_MEDALS_UPGRADE);
    }

    void Set(ScoreType type, const Amounts& amounts, const Requirements& requirements)
    {
        AddSet(type, ToText(type), amounts, requirements);
    }

    void Set(ScoreType type, double rewardPerRank, int blueprintCount)
    {
        // Passes a reward per rank and a blueprint count where the other overload passes ready
        // tables. The types of the arguments choose the constructor of
        // BlueprintAchievementTemplate.
        AddSet(type, ToText(type), rewardPerRank, blueprintCount, BLUEPRINT_SETS_ACHIEVEMENT_COUNT,
               ADDITIONAL_SET_RANKS);
    }

    void EventSet(ScoreType type) { Set(type, GENERIC_EVENT_SET_BONUS, GENERIC_EVENT_SET_UPGRADE); }

    void TotalScore(double rewardPerRank)
    {
        // Uses a fixed name instead of the text of the score type, and allows no additional ranks.
        AddSet(TotalBlueprintScore, u"TotalScore"_s, rewardPerRank, BLUEPRINT_TOTAL_BLUEPRINT_COUNT,
               BLUEPRINT_TOTALSCORE_ACHIEVEMENT_COUNT, 0);
    }

    void Friend() { AddPremium<FriendTemplate>(); }
    void Persistent() { AddPremium<PersistentTemplate>(); }
    void Booster(const QString& name, int minutes) { Add<BonusTemplate>(name, minutes, premium); }

private:
    template <class Source>
    void Add(const auto&... arguments)
    {
        // The effect goes first because each source's constructor expects it there.
        Sources.push_back(std::make_unique<Source>(effect, arguments...));
    }

    template <class Source>
    void AddPremium()
    {
        // Both conditions must hold: an event workshop gets no premium upgrades or friend rewards,
        // and neither does a core workshop with purchases disabled.
        if (!event && premium.IAPEnabled())
            Add<Source>();
    }

    template <class Source>
    void AddRanked(ScoreType type, const QString& name, const auto&... tables)
    {
        // Tags name a set without its suffix: "WoodSetAchievementBonus" is looked up as "Wood". A
        // name without that suffix, such as "LevelAchievementBonus", is looked up whole. The
        // removal works on a copy because it changes the string in place.
        if (!deactivatedTags.contains(QString(name).remove(u"SetAchievementBonus"_s)))
            Add<Source>(type, name, tables...);
    }

    void AddSet(ScoreType type, const QString& setName, const auto&... tables)
    {
        if (!event)
            AddRanked<BlueprintAchievementTemplate>(type, setName + u"AchievementBonus"_s, tables...);
    }

    BonusEffects effect;
    const EventSettings* event;
    const WorkshopPremium& premium;
    QStringList deactivatedTags;
};

void ListIncome(SourceList& list)
{
    // In an event workshop this is the one call here that can add a source, since all the others
    // are limited to the core workshop.
    list.LevelBonus();
    list.Set(WoodSet, 0.2, BLUEPRINT_WOOD_SET_BLUEPRINT_COUNT);
    list.Set(LeatherSet, 0.2, BLUEPRINT_LEATHER_SET_BLUEPRINT_COUNT);
    list.Set(CopperSet, 0.2, BLUEPRINT_COPPER_SET_BLUEPRINT_COUNT);
    list.Set(BronzeSet, 0.2, BLUEPRINT_BRONZE_SET_BLUEPRINT_COUNT);
    list.Set(IronSet, 0.2, BLUEPRINT_IRON_SET_BLUEPRINT_COUNT);
    list.Set(LuxurySet, 0.2, BLUEPRINT_LUXURY_SET_BLUEPRINT_COUNT);
    list.Set(RenaissanceSet, RENAISSANCE_SET_BONUS, RENAISSANCE_SET_UPGRADE);
    list.Set(IndustrialSet, INDUSTRIAL_SET_BONUS, INDUSTRIAL_SET_UPGRADE);
    list.EventSet(VehiclesSet);
    list.EventSet(EntertainmentSet);
    list.EventSet(FarmhouseSet);
    list.MedalBonus();
    list.Friend();
    list.Persistent();
}

void ListClickOutput(SourceList& list)
{
    list.Base(1, &EventSettings::ClickOutput);
    list.Set(HammerSet, 0.02, BLUEPRINT_EVENT_SET_BLUEPRINT_COUNT);
    list.Persistent();
    list.Booster(CLICK_BONUS, 15);
}

void ListOfflineProduction(SourceList& list)
{
    // The float literal widens to about 0.400000006, so writing 0.4 instead would slightly change
    // the product.
    list.Base(0.4f, &EventSettings::OfflineProgress);
    list.Achievement(MaxMoneyBase10, u"MoneyAchievementBonus"_s, ORDER_OF_MAGNITUDE_BONUS, ORDER_OF_MAGNITUDE_UPGRADE);
    list.Set(ModernResourcesSet, 0.2, 4);
    for (const ScoreType gemstone : {EmeraldSet, RubySet, SapphireSet, OnyxSet})
        list.Set(gemstone, 0.02, BLUEPRINT_EVENT_SET_BLUEPRINT_COUNT);
    list.Persistent();
    list.Booster(OFFLINE_BONUS, 360);
}

void ListOreOutput(SourceList& list)
{
    list.Base(1, &EventSettings::OreOutput);
    list.Set(MiningSet, 0.2, BLUEPRINT_MINING_SET_BLUEPRINT_COUNT);
    list.Friend();
}

void ListResearchSpeed(SourceList& list)
{
    list.Base(1, &EventSettings::ResearchSpeed);
    list.Achievement(NumScientistsBought, u"ResearchAchievementBonus"_s, NUM_SCIENTISTS_BONUS, NUM_SCIENTISTS_UPGRADE);
    list.Set(ResearchSet, 0.25, BLUEPRINT_RESEARCH_SET_BLUEPRINT_COUNT);
    list.Set(ExplorationSet, EXPLORATION_SET_BONUS, EXPLORATION_SET_UPGRADE);
    list.EventSet(ModernExplorationSet);
    list.EventSet(ModernTechnologySet);
    list.EventSet(SkycraftSet);
    // Counts beside the individual sets: a set's own bonus and the total score are separate
    // factors of the same product.
    list.TotalScore(0.1);
    list.Persistent();
    list.Booster(RESEARCH_BONUS, 60);
}

void ListVendorRevenue(SourceList& list)
{
    list.Base(1, &EventSettings::VendorGain);
    list.Achievement(Persistency, u"PersistencyAchievementBonus"_s, PERSISTENCY_BONUS, PERSISTENCY_UPGRADE);
    list.EventSet(SyntheticMaterialsSet);
    list.Set(KnifeSet, 0.25, BLUEPRINT_EVENT_SET_BLUEPRINT_COUNT);
    list.Set(ModernWeaponsSet, MODERN_WEAPONS_SET_BONUS, MODERN_WEAPONS_SET_UPGRADE);
    list.EventSet(MusicSet);
    list.EventSet(WinterwearSet);
    list.Friend();
    list.Persistent();
    list.Booster(VENDOR_BONUS, 60);
}

void ListVendorCapacity(SourceList& list)
{
    // The other sources multiply this start value: with a persistent amount of 2, the capacity
    // becomes 4 * 2 = 8.
    list.Base(4, &EventSettings::VendorCapacity);
    list.Achievement(NumVendorsBought, u"VendorAchievementBonus"_s, NUM_VENDORS_BONUS, NUM_VENDORS_UPGRADE);
    list.Persistent();
}

void ListProductionSpeed(SourceList& list)
{
    list.Base(1, &EventSettings::ProductionSpeed);
    list.Persistent();
    // Boosters are added without a condition, so the list has this entry while the booster is idle
    // too; it then counts as 1.
    list.Booster(SPEED_BONUS, 240);
}

void ListPointsToLore(SourceList& list)
{
    // Both are sets, so this list stays empty in an event workshop.
    for (const ScoreType set : {RefinedModernResourcesSet, GamingSet})
        list.Set(set, FAME_POINTS_SET_BONUS, FAME_POINTS_SET_UPGRADE);
}

} // namespace

EffectList MakeEffectSources(BonusEffects effect, const EventSettings* event, const WorkshopSurroundings& surroundings)
{
    SourceList list(effect, event, surroundings);
    switch (effect) {
    case BonusEffects::Income: ListIncome(list); break;
    case BonusEffects::Click_Output: ListClickOutput(list); break;
    case BonusEffects::Offline_Production: ListOfflineProduction(list); break;
    case BonusEffects::OreOutput: ListOreOutput(list); break;
    case BonusEffects::Research_Speed: ListResearchSpeed(list); break;
    case BonusEffects::Vendor_Revenue: ListVendorRevenue(list); break;
    case BonusEffects::Vendor_Capacity: ListVendorCapacity(list); break;
    case BonusEffects::ProductionSpeed: ListProductionSpeed(list); break;
    case BonusEffects::GemsOutput: list.Set(GemsSet, GEM_SET_BONUS, GEM_SET_UPGRADE); break;
    case BonusEffects::PointsToLore: ListPointsToLore(list); break;
    case BonusEffects::BlueprintCap:
        list.Set(MilitaryGearSet, BLUEPRINT_CAP_SET_BONUS, BLUEPRINT_CAP_SET_UPGRADE);
        break;
    // Has no sources and yields an empty list.
    case BonusEffects::Max: break;
    }
    // The explicit move is required: a member of a local object is not moved implicitly, and a
    // list of unique pointers cannot be copied.
    return std::move(list.Sources);
}

} // namespace wrenfall
