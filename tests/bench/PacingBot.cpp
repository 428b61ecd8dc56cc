#include "bench/PacingBot.h"

#include "backend/Content.h"
#include "backend/game/BlueprintTrade.h"
#include "backend/game/EventRuns.h"
#include "backend/game/LevelUps.h"
#include "backend/storage/Database.h"
#include "backend/storage/Schema.h"
#include "config/Settings.h"
#include "engine/data/Json.h"
#include "engine/data/Packing.h"
#include "model/LoreConversion.h"
#include "model/MultiBuyHelper.h"
#include "model/SaveWrapping.h"
#include "model/economy/BlueprintRules.h"
#include "model/economy/ResetRewards.h"
#include "model/shop/Catalogue.h"

namespace wrenfall {
namespace {

using Step = FTUEManager::Step;

constexpr double DAY = 86400;
/// The player looks at the board this often, and the workshop steps in halves of that.
constexpr float TAP_SECONDS = 2;
constexpr float STEP_SECONDS = 0.5f;
/// A human taps the few factories in view, not all sixty.
constexpr int TAPPED_FACTORIES = 3;
/// Shares of the money that the player lets go on a vendor or a scientist, and keeps back for factories.
constexpr double VENDOR_SHARE = 0.1;
constexpr double SCIENTIST_SHARE = 0.1;
/// A research that takes longer than this is worth another scientist.
constexpr double PATIENT_RESEARCH_SECONDS = 60;
/// Past the tutorial, the player banks the points of a run once the next point takes longer than the run has taken so
/// far: never sooner than a few minutes, and never later than the visit after the last point.
constexpr double SHORTEST_STALL_SECONDS = 5 * 60;
constexpr double LONGEST_STALL_SECONDS = DAY / 4;
constexpr int BANKED_SHARE = 2;
constexpr int MAX_PURCHASES_PER_TAP = 500;
constexpr int AUTO_BUILD_TARGET = 100'000;

} // namespace

PacingBot::PacingBot(const QString& eventId, PacingHabits playerHabits)
    : habits(playerHabits), isCore(eventId.isEmpty()), settings(wrenfall::Settings())
{
    settings.Deals.clear();
    // Another seed draws other rolls and expeditions from the same data.
    if (const QByteArray seed = qgetenv("WRENFALL_PACING_SEED"); !seed.isEmpty())
        random = Random(seed.toULongLong());
    startMs = settings.CalendarStart * backend::SECOND_MS;
    database = std::make_unique<backend::Database>(folder.filePath(u"pacing.db"_s));
    backend::CreateTables(*database, settings.CalendarStart);

    player.Id = u"pacing"_s;
    player.PointsToLore = LoreConversion::STARTING_RATE;
    player.Inventory = Catalogue::Shipped().StartInventory;
    player.Inventory.Products.Clear();

    if (!isCore) {
        const auto& rules = backend::Content::Shipped().EventRules;
        player.Event = backend::EventRun{
            .Id = eventId, .Number = 1, .StartMs = startMs, .EndMs = startMs + rules.RunningHours * backend::HOUR_MS};
        player.ClaimedMedals[backend::RulesOf(*player.Event).Settings->MedalsName] = 0;
        const backend::WebRequest request{.Method = "GET", .Path = u"/event"_s};
        event = backend::ActiveEvent(VisitFor(request));
    }

    model = std::make_unique<GameModel>();
    model->SetSurroundings(surroundings);
    if (isCore) {
        model->LoadFactories(true, CORE_GAME, backend::Content::Shipped().Products);
        Register();
        model->Score.OnBlueprintsUpdatedFromServer(&blueprints);
    } else {
        model->EventName = event->Name;
        model->LoadFactories(true, EVENT_GAME,
                             backend::Content::Shipped().EventProducts.At(event->Settings->TokenName));
    }
    model->Update(0);
}

PacingBot::~PacingBot() = default;

double PacingBot::EventLength() const
{
    return player.Event ? static_cast<double>(player.Event->EndMs - player.Event->StartMs) / backend::SECOND_MS : 0;
}

QStringList PacingBot::DeactivatedBlueprints() const { return backend::Content::Shipped().DeactivatedBlueprints; }

QStringList PacingBot::DeactivatedTags() const { return backend::Content::Shipped().DeactivatedTags; }

backend::Visit PacingBot::VisitFor(const backend::WebRequest& request)
{
    return {{request, *database, settings, random, startMs + static_cast<qint64>(now * backend::SECOND_MS)}, player};
}

void PacingBot::Send(const char* path, const Json& body, const std::function<void(const backend::Visit&)>& route)
{
    const backend::WebRequest request{.Method = "POST", .Path = ToText(path), .Body = JsonText(body).toUtf8()};
    route(VisitFor(request));
}

/// A new account owns the blueprint of every regular product, unlocked for those that are built.
void PacingBot::Register()
{
    for (const QString& product : backend::RegularProducts()) {
        const FactoryModel* factory = model->GetFactory(product);
        backend::GrantBlueprint(player, product).UpgradeLevel = factory && factory->IsBuilt() ? 1 : 0;
    }
    RefreshBlueprints();
}

/// Only between two workshops: the factories point into the blueprints.
void PacingBot::RefreshBlueprints()
{
    blueprints = backend::BlueprintsOf(player);
    ++metaVersion;
}

void PacingBot::UpgradeBlueprint(const QString& blueprintId, int count, int lorePrice)
{
    const Json body = {{"ActionType", "Upgrade"},
                       {"BlueprintId", blueprintId.toStdString()},
                       {"UpgradeCount", count},
                       {"LoreCost", lorePrice}};
    Send("/blueprints", body, [](const backend::Visit& visit) { backend::UpdateBlueprint(visit); });
    // As the game does: at once, before the server's answer.
    blueprints.At(blueprintId)->UpgradeLevel += count;
    ++metaVersion;
}

void PacingBot::PlayUntil(double seconds, const std::function<bool(const PacingBot&)>& isDone)
{
    const double dayLength = DAY / habits.VisitsPerDay;
    while (now < seconds && !isDone(*this)) {
        if (IsAttentive()) {
            visits = std::max(visits, 1);
            Play(TAP_SECONDS);
            continue;
        }
        // Back after a while: the game catches up in one step, and the player plays a little.
        const double nextVisit = attentiveEnd + std::ceil((now - attentiveEnd) / dayLength) * dayLength;
        const bool cameBack = nextVisit > now;
        if (cameBack) {
            const double away = std::min(nextVisit, seconds) - now;
            const double before = model->Money;
            model->BigUpdate(static_cast<float>(away), false);
            awayIncome = (model->Money - before) / away;
            model->ClearOfflineData();
            now += away;
            NoteProgress();
        }
        // Right after the attentive start the player stays on for a visit's length, in the same session.
        if (cameBack || visits == 0)
            ++visits;
        visitStart = now;
        Play(std::min(habits.VisitSeconds, seconds - now));
        now = std::max(now, nextVisit + 1);
    }
}

bool PacingBot::IsAttentive()
{
    if (attentiveEnd >= 0)
        return false;
    if (now < habits.AttentiveSeconds && model->Score.Level() < habits.AttentiveLevel)
        return true;
    attentiveEnd = now;
    return false;
}

void PacingBot::Play(double seconds)
{
    for (double look = 0; look < seconds && model; look += TAP_SECONDS) {
        actionsLeft = habits.ActionsPerLook;
        Tend();
        for (float stepped = 0; stepped < TAP_SECONDS; stepped += STEP_SECONDS)
            Step(STEP_SECONDS);
        played += TAP_SECONDS;
        NoteProgress();
    }
}

bool PacingBot::Act()
{
    if (actionsLeft <= 0)
        return false;
    --actionsLeft;
    return true;
}

void PacingBot::Step(float seconds)
{
    model->Update(seconds);
    model->BonusManager.ActivateBonusAfterUpdates();
    now += seconds;
}

void PacingBot::Tend()
{
    // A player with few actions to spare spends them on factories first, and taps with what is left.
    if (habits.ActionsPerLook < std::numeric_limits<int>::max()) {
        LevelUpWhenWorthIt();
        BuildFactories();
        HireVendors();
        BuyScientists();
        TapAndSell();
        return;
    }
    TapAndSell();
    LevelUpWhenWorthIt();
    HireVendors();
    BuyScientists();
    BuildFactories();
}

/// What an expedition still asks for stays in storage: it collects by itself.
void PacingBot::TapAndSell()
{
    const auto isWanted = [&](const QString& product) {
        return std::ranges::any_of(model->Expeditions, [&](const ExpeditionModel& expedition) {
            return expedition.DoesExist() && expedition.Data()->RemainingNeeds.ValueOr(product) > 0;
        });
    };
    int tapped = 0;
    for (FactoryModel& factory : model->Factories | std::views::reverse) {
        if (!factory.IsBuilt())
            continue;
        if (tapped++ < TAPPED_FACTORIES && Act()) {
            factory.Speedup();
            options.SpeedUp();
        }
        const double spare = std::floor(factory.AmountInStorage()) - 2.0 * factory.ProductsNeededForFullProductionCycle;
        if (spare > 0 && !isWanted(factory.Template.Name) && Act()) {
            factory.Sell(spare);
            options.Sell();
        }
    }
}

/// Every factory that sells its output keeps its vendors, and takes them again after a level-up.
void PacingBot::HireVendors()
{
    if (model->FTUEManager.CurrentStep < Step::VendorsUnlocked)
        return;
    for (FactoryModel& factory : model->Factories | std::views::reverse) {
        if (!factory.IsBuilt() || factory.ProductsAddedToStorage <= 0)
            continue;
        if (model->AvailableVendors == 0) {
            const double price = model->NextVendorPrice();
            if (price > VENDOR_SHARE * model->Money || !Act())
                return;
            model->HireVendor(1);
        }
        if (!Act())
            return;
        factory.IncreaseVendors(1);
        factory.SetStartVendors(std::max(factory.StartVendors(), factory.PlacedVendors()));
        return;
    }
}

void PacingBot::BuyScientists()
{
    ResearchManager& research = model->ResearchManager;
    if (model->FTUEManager.CurrentStep < Step::ResearchUnlocked || !research.CurrentResearch())
        return;
    const FactoryModel& target = *research.CurrentResearch();
    const double left = target.Template.DiscoveryPrice - target.ResearchPointsInvested();
    for (int bought = 0; bought < MAX_PURCHASES_PER_TAP; ++bought) {
        const double price = research.NextResearchPointPrice();
        if (left <= PATIENT_RESEARCH_SECONDS * research.ResearchPointFactor() || price > SCIENTIST_SHARE * model->Money
            || !Act())
            return;
        research.BuyResearchPoint(1, price);
    }
}

/// The level that pays for itself soonest, new products included; the player saves up for it rather than buying a
/// worse one. A level whose suppliers have nothing to spare would stand idle, and is not worth its price yet.
void PacingBot::BuildFactories()
{
    const bool autoBuilds = model->FTUEManager.CurrentStep >= Step::AutoBuildUnlocked;
    for (int purchase = 0; purchase < MAX_PURCHASES_PER_TAP; ++purchase) {
        FactoryModel* best = nullptr;
        double bestPrice = 0;
        double bestPayback = INFINITY;
        for (FactoryModel& factory : model->Factories) {
            if (factory.Level() < 0 || !factory.IsResearched() || IsStarved(factory))
                continue;
            const double gain = IncomeOfOneLevel(factory);
            if (gain <= 0)
                continue;
            const double price = MultiBuyHelper::CalcPriceForLevelUp(factory.Template.ConstructionPrice,
                                                                     factory.CostIncreaseFactor(), factory.Level());
            // An event is won by building its products, so a new one is bought as soon as the money allows.
            if (!isCore && !factory.IsBuilt() && model->HasEnoughMoney(price)) {
                best = &factory;
                bestPrice = price;
                break;
            }
            if (price / gain < bestPayback) {
                best = &factory;
                bestPrice = price;
                bestPayback = price / gain;
            }
        }
        SaveUpForNextProduct(best, autoBuilds);
        if (!best || !model->HasEnoughMoney(bestPrice) || !Act())
            return;
        if (!best->IsBuilt())
            lastNewProductAt = now;
        best->Upgrade(1, bestPrice);
        if (autoBuilds)
            best->SetAutoBuild(AUTO_BUILD_TARGET);
    }
}

/// A player after an event's medals saves for its next product while that pays for itself sooner than any level. The
/// workshop's auto-build would spend each visit's money on levels, so the product could only be bought on a visit whose
/// own income covers it, however long the player had been saving: with the switch off, the money gathers while away and
/// the product is bought on the first visit that can pay for it. The core workshop is left as it is.
void PacingBot::SaveUpForNextProduct(const FactoryModel* best, bool autoBuilds)
{
    if (isCore)
        return;
    const bool isSaving = best && !best->IsBuilt();
    if (autoBuilds && model->AutoBuildManager.Enabled() == isSaving)
        model->AutoBuildManager.SetEnabled(!isSaving);
}

/// Nor does such a player throw a run away on a level-up while its money, saved or still to come in a day away at the
/// last pace, pays for the next product: the level-up would start the chain again from its first product.
bool PacingBot::IsNextProductWithinADay() const
{
    double cheapest = INFINITY;
    for (const FactoryModel& factory : model->Factories) {
        if (factory.Level() >= 0 && factory.IsResearched() && !factory.IsBuilt())
            cheapest = std::min(cheapest, factory.Template.ConstructionPrice);
    }
    return cheapest <= model->Money + awayIncome * DAY;
}

/// Money per second: what the level makes, less what its inputs would have sold for.
double PacingBot::IncomeOfOneLevel(const FactoryModel& factory)
{
    double value = factory.Template.ProductAmount * factory.ModifiedProductPrice();
    if (factory.LeftResource)
        value -= factory.Template.LeftResourceAmount * factory.LeftResource->ModifiedProductPrice();
    if (factory.RightResource)
        value -= factory.Template.RightResourceAmount * factory.RightResource->ModifiedProductPrice();
    return value / factory.Duration();
}

bool PacingBot::IsStarved(const FactoryModel& factory)
{
    const auto lacks = [](const FactoryModel* supplier, int amount) {
        return supplier && (!supplier->IsBuilt() || supplier->ProductsAddedToStorage < amount);
    };
    return factory.IsBuilt()
        && (lacks(factory.LeftResource, factory.Template.LeftResourceAmount)
            || lacks(factory.RightResource, factory.Template.RightResourceAmount));
}

/// The cheapest level, over and over, while the lore lasts.
void PacingBot::UpgradeBlueprints()
{
    if (!isCore)
        return;
    for (int purchase = 0; purchase < MAX_PURCHASES_PER_TAP; ++purchase) {
        QString cheapestId;
        double cheapestCost = 0;
        for (const auto& [id, blueprint] : blueprints) {
            if (blueprint->UpgradeLevel <= 0 || !blueprint->InWorkshop)
                continue;
            const double cost = BlueprintRules::UpgradeCost(*blueprint, 1);
            if (cheapestId.isEmpty() || cost < cheapestCost) {
                cheapestId = id;
                cheapestCost = cost;
            }
        }
        if (cheapestId.isEmpty() || cheapestCost > static_cast<double>(player.CurrentLore))
            return;
        UpgradeBlueprint(cheapestId, 1, static_cast<int>(cheapestCost));
    }
    model->Score.OnBlueprintsUpdatedFromServer(&blueprints);
}

void PacingBot::LevelUpWhenWorthIt()
{
    Score& score = model->Score;
    const int points = score.PointsOnReset();
    if (points > lastPointsOnReset) {
        lastPointsOnReset = points;
        lastPointsGainAt = now;
    }
    // An event is won by its last product, so there the player takes no level while the run still brings new products
    // or will bring the next within a day, however long the points have stood still.
    if (!isCore && (now - lastNewProductAt < DAY || IsNextProductWithinADay()))
        return;
    const bool risesALevel = score.GetLevelAfterReset(false) > score.Level();
    const double waited = now - lastPointsGainAt;
    const double patience = std::clamp(lastPointsGainAt - runStart, SHORTEST_STALL_SECONDS, LONGEST_STALL_SECONDS);
    // A run is worth banking only when it brings a good share of the level.
    const int missing = score.RequiredExperience() - score.Points;
    const bool isWorthIt = points * BANKED_SHARE >= missing || (points > 0 && waited > DAY);
    const bool isStuck = score.Level() > 1 && waited > patience && isWorthIt;
    // On a short visit the player goes through the level-up screen once, and then rebuilds.
    const bool hasResetOnThisVisit = attentiveEnd >= 0 && runStart >= visitStart;
    if (model->FTUEManager.CurrentStep >= Step::LevelUp && (risesALevel || isStuck) && !hasResetOnThisVisit && Act())
        LevelUp();
}

/// The level-up screen's three calls: the roll with the window as high as the points allow, the reward, and the
/// reset with the start bonus of a video.
void PacingBot::LevelUp()
{
    const QString gameType = isCore ? CORE_GAME : EVENT_GAME;
    const SaveWrapper save =
        WrapSave(isCore ? model.get() : nullptr, isCore ? nullptr : model.get(), settings.HashSeed);
    const int window = ResetRewards::NextMinReward(player.Workshop(isCore).RewardIndex, model->Score.PointsOnReset());
    Send("/reset",
         {{"ActionType", "Roll"},
          {"GameType", gameType.toStdString()},
          {"MinRewardIndex", window},
          {"WrappedSave", ToJson(save)}},
         [](const backend::Visit& visit) { backend::ResetGame(visit); });
    Send("/reset", {{"ActionType", "Reset"}, {"GameType", gameType.toStdString()}, {"ResetBonus", "Video"}},
         [](const backend::Visit& visit) { backend::ResetGame(visit); });
    LoadStoredWorkshop();
    UpgradeBlueprints();
    lastPointsOnReset = 0;
    awayIncome = 0;
    lastPointsGainAt = runStart = lastNewProductAt = now;
}

/// Takes over the workshop that the server has restarted, as the game does with the answer.
void PacingBot::LoadStoredWorkshop()
{
    model.reset();
    RefreshBlueprints();
    auto restarted = std::make_unique<GameModel>();
    ReadJson(ParseJson(UnpackText(player.Workshop(isCore).Savedata)), *restarted);
    restarted->SetSurroundings(surroundings);
    if (isCore) {
        restarted->LoadFactories(false, CORE_GAME, backend::Content::Shipped().Products);
    } else {
        restarted->EventName = event->Name;
        restarted->LoadFactories(false, EVENT_GAME,
                                 backend::Content::Shipped().EventProducts.At(event->Settings->TokenName));
    }
    model = std::move(restarted);
    model->Update(0);
}

void PacingBot::NoteProgress()
{
    const int level = model->Score.Level();
    if (level > 1 && !levelTimes.contains(level)) {
        levelTimes[level] = now;
        ladder[level] = {.At = now, .Played = played, .Visit = visits};
    }
    for (const FactoryModel& factory : model->Factories) {
        if (factory.IsBuilt() && !firstBuilt.contains(factory.Template.Name))
            firstBuilt[factory.Template.Name] = now;
    }
}

} // namespace wrenfall
