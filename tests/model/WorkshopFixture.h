/*
 * Sets up a complete workshop in memory for the model tests. SmallFactoryList supplies the
 * products, ScriptedWorld answers what a GameModel asks of its surroundings, and WorkshopFixture
 * joins both to a model. A test sets plain fields in the world, calls Start or Load, shapes the
 * workshop with Build and Boost, and moves time with Pass. Start or Load must come first, because
 * they attach the surroundings and the factories.
 */
#pragma once

#include "engine/data/Json.h"
#include "model/GameModel.h"
#include "model/records/EventData.h"
#include "model/records/Options.h"
#include "model/surroundings/WorkshopSurroundings.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace wrenfall {

/// Two short ages. Only the Statue is optional, and only the Sword has two inputs.
inline std::vector<FactoryTemplate> SmallFactoryList()
{
    // The order matters: tests compare Levels() by position, and research walks down the list.
    // Arrows gives its Type as a number where the others use a name, so both spellings get parsed.
    return ParseFactoryTemplates(R"([
        {"ProductType": "Wood", "Type": "Ore", "Tags": ["Wood", "Ore"], "ProductAmount": 2, "Duration": 5,
         "ProductPrice": 5, "ConstructionPrice": 10, "DiscoveryPrice": 10},
        {"ProductType": "Club", "Type": "EarlyProduct", "Tags": ["Wood"], "LeftResourceType": "Wood",
         "LeftResourceAmount": 2, "ProductAmount": 1, "Duration": 5, "ProductPrice": 50, "ConstructionPrice": 50,
         "DiscoveryPrice": 20},
        {"ProductType": "Arrows", "Type": 3, "LeftResourceType": "Wood", "LeftResourceAmount": 1, "ProductAmount": 1,
         "Duration": 10, "ProductPrice": 200, "ConstructionPrice": 200, "DiscoveryPrice": 30},
        {"ProductType": "Gold Ore", "Type": "Ore", "ProductAmount": 1, "Duration": 5, "ProductPrice": 300,
         "ConstructionPrice": 500, "DiscoveryPrice": 40},
        {"ProductType": "Copper Ingots", "Type": "Ingot", "RightResourceType": "Gold Ore", "RightResourceAmount": 1,
         "ProductAmount": 1, "Duration": 5, "ProductPrice": 900, "ConstructionPrice": 1000, "DiscoveryPrice": 50},
        {"ProductType": "Sword", "Type": "LateProduct", "LeftResourceType": "Wood", "LeftResourceAmount": 1,
         "RightResourceType": "Copper Ingots", "RightResourceAmount": 1, "ProductAmount": 1, "Duration": 5,
         "ProductPrice": 5000, "ConstructionPrice": 2000, "DiscoveryPrice": 60},
        {"ProductType": "Statue", "Type": "LateProduct", "Optional": true, "LeftResourceType": "Wood",
         "LeftResourceAmount": 1, "ProductAmount": 1, "Duration": 5, "ProductPrice": 100, "ConstructionPrice": 100,
         "DiscoveryPrice": 70},
        {"ProductType": "Tin", "Type": "Ore", "ProductAmount": 1, "Duration": 5, "ProductPrice": 9000,
         "ConstructionPrice": 9000, "DiscoveryPrice": 80}])");
}

/// Surroundings that a test sets and reads through plain fields.
struct ScriptedWorld : WorkshopMeta,
                       WorkshopPremium,
                       WorkshopConstants,
                       WorkshopOwner,
                       WorkshopScreens,
                       WorkshopTracking {
    int Version = 0;
    int PointsToLore = 10;
    std::optional<EventData> ActiveEvent;
    BlueprintMap Blueprints;
    Event<const BlueprintMap*> BlueprintsUpdated;
    Dictionary<int> PremiumLevels;
    Dictionary<double> RewardTimes;
    QString Promotion;
    QStringList SetAsideProducts;
    QStringList SetAsideTags;
    bool HidesFavors = false;
    // The type carries its namespace because the Options() method below hides the bare name inside
    // this struct.
    wrenfall::Options PlayerOptions;
    GameModel* Core = nullptr;
    GameModel* EventWorkshop = nullptr;
    double IncomePerMinute = 0;
    std::vector<FriendOutlook> Friends;

    double MoneyShown = 0;
    QStringList Tracked;

    int MetaVersion() const override { return Version; }
    int GetPointsToLore() const override { return PointsToLore; }
    // Points into the field itself, so it is null without an event and stops being valid once the
    // field is emptied.
    const EventData* GetActiveEvent() const override { return ActiveEvent ? &*ActiveEvent : nullptr; }
    const BlueprintMap* GetBlueprints() const override { return &Blueprints; }
    Subscription WatchBlueprints(std::function<void(const BlueprintMap*)> onUpdated) override
    {
        return BlueprintsUpdated.Subscribe(std::move(onUpdated));
    }
    // Changes the level in place and ignores the last argument. It does not raise
    // BlueprintsUpdated, so a test that needs watchers to hear of it must raise that itself.
    void UpgradeBlueprint(const QString& id, int count, int) override { Blueprints.At(id)->UpgradeLevel += count; }

    int GetBonusLevel(const QString& name) const override { return PremiumLevels.ValueOr(name); }
    QString FirstPromotedProduct() const override { return Promotion; }
    double TimeUntilDailyRewardAvailable(const QString& reward) const override { return RewardTimes.ValueOr(reward); }

    QStringList DeactivatedBlueprints() const override { return SetAsideProducts; }
    QStringList DeactivatedTags() const override { return SetAsideTags; }
    bool AreFavorsHidden() const override { return HidesFavors; }

    wrenfall::Options* Options() override { return &PlayerOptions; }
    GameModel* CoreModel() override { return Core; }
    GameModel* EventModel() override { return EventWorkshop; }

    void OnMoneyArrived(const GameModel&, double amount) override { MoneyShown += amount; }
    double TimeWarpIncomePerMinute() const override { return IncomePerMinute; }
    std::vector<FriendOutlook> RefreshFriends() override { return Friends; }

    // Only the name is kept, so a test can count an event in Tracked. Exceptions, screens, ads and
    // attributions land in the same list, in call order.
    void TrackEvent(const QString& name, const QString&, const QString&) override { Tracked += name; }
    void TrackException(const QString& text) override { Tracked += text; }
    void TrackScreen(const QString& name) override { Tracked += u"screen "_s + name; }
    void TrackFirstAdAvailable(float seconds) override { Tracked += Format(u"first ad after {0}", seconds); }
    void TrackAttribution(const QString& name, const QString& value) override { Tracked += name + u' ' + value; }

    WorkshopSurroundings AsSurroundings() { return {*this, *this, *this, *this, *this, *this}; }
};

/// A core workshop on the small list.
class WorkshopFixture : public testing::Test {
protected:
    using Step = FTUEManager::Step;

    /// Past the tutorial, with nothing built and no scientist.
    void Start()
    {
        model.FTUEManager.CurrentStep = Step::Completed;
        Load(true);
    }

    // With reset true, progress is dropped while layout, presets and vendors stay; with false the
    // records are applied again. A test that changes SetAsideProducts calls this again for the
    // change to take effect.
    void Load(bool reset)
    {
        world.Core = &model;
        model.SetSurroundings(surroundings);
        model.LoadFactories(reset, CORE_GAME, SmallFactoryList());
        model.Update(0);
    }

    // The caller must keep the returned pointer for as long as the world is in use, since
    // EventWorkshop refers to the same object without owning it. The active event is set first
    // because loading an EVENT_GAME without one throws.
    std::unique_ptr<GameModel> StartEvent(const EventSettings& settings)
    {
        world.ActiveEvent = EventData{.Name = u"Fair"_s, .Settings = settings};
        auto event = std::make_unique<GameModel>();
        event->EventName = world.ActiveEvent->Name;
        event->SetSurroundings(surroundings);
        event->LoadFactories(true, EVENT_GAME, SmallFactoryList());
        world.EventWorkshop = event.get();
        return event;
    }

    FactoryModel& Factory(const char* product) { return *model.GetFactory(ToText(product)); }

    /// For free, with vendors that are hired for free too.
    FactoryModel& Build(const char* product, int levels, int vendors = 0)
    {
        // Research comes first, then the levels, which add to those already there: 3 for Wood and
        // later 50 more make 53.
        FactoryModel& factory = Factory(product);
        model.ResearchManager.FactoryResearched(factory);
        factory.Upgrade(levels, 0);
        // The total and the free vendors grow together before IncreaseVendors places them, so the
        // free count ends where it began.
        model.VendorCount += vendors;
        model.FreeVendor(vendors);
        factory.IncreaseVendors(vendors);
        return factory;
    }

    void Pass(double seconds)
    {
        // Half a second is exact in binary, so the steps add up without drift. A rest shorter than
        // a step still runs a whole one: 0.7 seconds pass as 1.
        for (; seconds > 0; seconds -= 0.5) {
            model.Update(0.5f);
            model.BonusManager.ActivateBonusAfterUpdates();
        }
    }

    void Boost(const QString& booster, float minutes)
    {
        model.BonusManager.ActivateBonus(booster, minutes);
        model.BonusManager.ActivateBonusAfterUpdates();
    }

    double Multiplier(BonusEffects effect) const { return model.BonusManager.GetMultiplier(effect); }

    // In list order. Negative levels belong to products not yet revealed, but 0 does not prove
    // research: Arrows can stand at 0 while IsResearched() is false.
    std::vector<int> Levels() const
    {
        std::vector<int> levels;
        for (const FactoryModel& factory : model.Factories)
            levels.push_back(factory.Level());
        return levels;
    }

    // Declaration order matters: surroundings is initialised from world, and model, declared last,
    // is destroyed first while both still exist.
    ScriptedWorld world;
    WorkshopSurroundings surroundings = world.AsSurroundings();
    GameModel model;
};

} // namespace wrenfall
