// A factory's values, and what the player does with it. Its production is in FactoryProduction.cpp.

#include "model/factory/FactoryModel.h"

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Random.h"
#include "model/GameModel.h"
#include "model/records/EventData.h"
#include "model/records/Options.h"
#include "model/surroundings/WorkshopSurroundings.h"

namespace wrenfall {
namespace {

// A source without stock of its own: Sell takes the goods off the storage itself, so the transport
// of the money has nothing to deduct here.
class Market final : public IResourceSource {
public:
    QString TransportIdentifier() const override { return u"Storage"_s; }
    void SendResources(const QString&, double) override {}
};

ResourceState FirstState(const QString& input)
{
    return input.isEmpty() ? ResourceState::NotNeeded : ResourceState::NotAvailable;
}

/// The saved state, unless the factory list has since given the factory an input that it did not have.
ResourceState ResumedState(ResourceState saved, const QString& input)
{
    if (saved == ResourceState::NotNeeded)
        return FirstState(input);
    return saved == ResourceState::WaitForView ? ResourceState::Ready : saved;
}

// Shortens a product's name for use in an event name: "Miner's Lamp" becomes "MinersLamp".
QString WithoutPunctuation(QString name)
{
    return name.removeIf([](QChar character) { return QStringView(u" '.,").contains(character); });
}

/// The attribution value of the unlocks that mark a player's progress; none for the others.
QString ProgressMark(const QString& unlockEvent)
{
    if (unlockEvent == u"ProductUnlocked_CoreGame_GoldOre")
        return u"3"_s;
    return unlockEvent == u"ProductUnlocked_CoreGame_MagnificentArmor" ? u"4"_s : QString();
}

} // namespace

IResourceSource& FactoryModel::StorageSource()
{
    static Market market;
    return market;
}

// The later initialisers read Template, since `definition` has been moved from by then. A new
// factory discards what the record held, while any other resumes from it.
FactoryModel::FactoryModel(GameModel& workshop, FactoryTemplate definition, FactorySaveData& record, bool isNew)
    : Template(std::move(definition)), Data(record), record(record), workshop(workshop),
      isOre(Template.Type == FactoryTemplate::ItemType::Ore && Template.Tags.contains(u"Ore")),
      workshopBlueprint(workshop.Score.GetBlueprintForWorkshop(Template.Name))
{
    ++workshop.BlueprintLinkLookups;
    if (isNew)
        StartAfresh();
    else
        Resume();
}

void FactoryModel::StartAfresh()
{
    // Wiped first, because the level and the input states set below live in the record too.
    record = {};
    HideAsNew();
    record.SetLeftResourceState(FirstState(Template.LeftResourceType));
    record.SetRightResourceState(FirstState(Template.RightResourceType));
}

void FactoryModel::HideAsNew()
{
    const bool needsBlueprint = Template.Optional && !workshop.Score.GetBlueprintForWorkshop(Template.Name);
    ChangeLevel(needsBlueprint ? LEVEL_NEEDS_BLUEPRINT : LEVEL_HIDDEN);
}

// Writes the level and counts the change together; a level set past this method would be missing
// from LevelChanges.
void FactoryModel::ChangeLevel(int level)
{
    record.Level = level;
    ++workshop.LevelChanges;
}

void FactoryModel::Resume()
{
    record.SetLeftResourceState(ResumedState(record.LeftResourceState(), Template.LeftResourceType));
    record.SetRightResourceState(ResumedState(record.RightResourceState(), Template.RightResourceType));
    if (!IsBuilt())
        return;

    MarkResearched();
    // Cycles are not saved. A random start keeps the factories from all finishing in the same moment.
    if (Random* random = workshop.Surroundings().Random; random && !ProductionDisabled())
        TimeInvested = random->Range(0.0f, static_cast<float>(Duration()));
}

double FactoryModel::Multiplier(BonusEffects effect) const { return workshop.BonusManager.GetMultiplier(effect); }

double FactoryModel::Duration() const
{
    return FACTORY_DURATION_MULTIPLIER * (Template.Duration / Multiplier(BonusEffects::ProductionSpeed));
}

// Both bonuses divide the time: a speed of 2 and an offline bonus of 3 leave a sixth of it.
double FactoryModel::OfflineDuration() const { return Duration() / Multiplier(BonusEffects::Offline_Production); }

int FactoryModel::FullProductionAmount() const
{
    // Multiplied as a double, so that a high level cannot overflow an int before Saturate sees the
    // result.
    const double amount = static_cast<double>(Template.ProductAmount) * Level();
    // Only ore gets the bonus, and only in whole pieces: 15 with a multiplier of 1.25 gives 18.75,
    // so 18.
    return Saturate(isOre ? std::floor(Multiplier(BonusEffects::OreOutput) * amount) : amount);
}

int FactoryModel::AdditionalAmountOnSpeedup() const
{
    // Only what the speed-up adds: a multiplier of 1.5 on 15 products adds 7.5, rounded to 8, and
    // a multiplier of 1 adds nothing.
    return Saturate(std::round((Multiplier(BonusEffects::Click_Output) - 1) * FullProductionAmount()));
}

int FactoryModel::VendorCapacity() const { return Saturate(Multiplier(BonusEffects::Vendor_Capacity)); }

double FactoryModel::BaseProductPrice() const
{
    // A blueprint sets the price only in the core workshop and only once it has been upgraded;
    // otherwise the template's price holds.
    const bool usesBlueprint = HasBlueprint() && workshopBlueprint->UpgradeLevel > 0 && workshop.IsCore();
    return usesBlueprint ? workshopBlueprint->CurrentRevenue() : Template.ProductPrice;
}

double FactoryModel::ModifiedProductPrice() const { return BaseProductPrice() * Multiplier(BonusEffects::Income); }

double FactoryModel::VendorProductPrice() const
{
    return ModifiedProductPrice() * Multiplier(BonusEffects::Vendor_Revenue);
}

double FactoryModel::GetConstructionCosts(int amount) const
{
    // Each level costs the increase factor times the one before. At a price of 100, a factor of
    // 1.5 and level 2, two more levels cost 225 + 337.5 = 562.5. An amount of 0 costs nothing.
    double sum = 0;
    for (int i = 0; i < amount; ++i)
        sum += Template.ConstructionPrice * std::pow(CostIncreaseFactor(), SaturatingSum(i, PositiveLevel()));
    return sum;
}

void FactoryModel::Upgrade(int amount, double price)
{
    // Read before the level changes, or a first build could not be told from a later upgrade.
    const bool wasBuilt = IsBuilt();
    ChangeLevel(SaturatingSum(Level(), amount));
    if (price > 0) {
        workshop.Pay(price);
        if (Options* options = workshop.Surroundings().Owner.Options())
            options->Buy();
    }
    if (!wasBuilt)
        OnFirstBuild();
}

void FactoryModel::OnFirstBuild()
{
    workshop.Score.UnlockProduct(Template.Name);
    // Places the missing start vendors as far as the workshop has them: 5 wanted with 2 placed
    // asks for 3, or for 1 if only 1 is available.
    IncreaseVendors(std::min(SaturatingSum(StartVendors(), -1.0 * PlacedVendors()), workshop.AvailableVendors));
    AwaitInputs();
    TimeInvested = 0;
    // The flag is kept in the record, so a factory that is torn down and built again does not
    // report its unlock twice.
    if (!record.UnlockTracked()) {
        record.SetUnlockTracked(true);
        TrackUnlock();
    }
}

void FactoryModel::TrackUnlock()
{
    const EventData* event = workshop.OwnEvent();
    const QString game = workshop.IsCore() ? CORE_GAME : event ? event->Rules().MedalsName : QString();
    // An event workshop without its event has no name to report under.
    if (game.isNull())
        return;

    WorkshopTracking& tracking = workshop.Surroundings().Tracking;
    const QString eventName = Format(u"ProductUnlocked_{0}_{1}", game, WithoutPunctuation(Template.Name));
    tracking.SetCustomData(eventName, u"Level"_s, workshop.Score.Level());
    tracking.TrackEvent(eventName, u"GameProgress"_s, {});
    Log::Info(u"Log "_s + eventName);
    if (const QString mark = ProgressMark(eventName); !mark.isNull())
        tracking.TrackAttribution(u"game_progress"_s, mark);
}

void FactoryModel::Downgrade(int amount)
{
    ChangeLevel(SaturatingSum(Level(), -std::max(amount, 0)));
    if (IsBuilt())
        return;
    // Once the factory is no longer built, all its vendors go back to the workshop. A downgrade
    // that leaves it built does not touch them.
    DecreaseVendors(PlacedVendors());
    RefreshDistribution();
}

double FactoryModel::Sell(double amount)
{
    // The vendor bonus is not part of this price. Three products at 1.5 make 4.5, which rounds to
    // the even 4.
    const double revenue = RoundHalfEven(ModifiedProductPrice() * amount);
    workshop.Transporter.TransportResource(&StorageSource(), &workshop, GameModel::MONEY_TEMPLATE, revenue);
    SetAmountInStorage(AmountInStorage() - amount);
    return revenue;
}

// Returns the points left over. With 90 of 100 invested, 25 more complete the research and 15 come
// back; below the price all points are kept and the result is 0.
double FactoryModel::InvestInResearch(double amount)
{
    const double total = ResearchPointsInvested() + amount;
    if (total < Template.DiscoveryPrice) {
        SetResearchPointsInvested(total);
        return 0;
    }
    // Unrounded, or a price with more decimals could never be reached.
    MarkResearched();
    return total - Template.DiscoveryPrice;
}

void FactoryModel::SetResearchPointsInvested(double points)
{
    // Keeps three decimals: 0.12345 is stored as 0.123.
    record.ResearchPointsInvested = RoundHalfEven(points * 1000) / 1000;
}

void FactoryModel::SetProductionDisabled(bool productionDisabled)
{
    record.SetProductionDisabled(productionDisabled);
    // Switching either way drops the progress of the running cycle.
    TimeInvested = 0;
}

void FactoryModel::Minimize(bool minimized)
{
    record.SetMinimized(minimized);
    workshop.ResearchManager.ClearCurrentResearch();
}

void FactoryModel::IncreaseVendors(int amount)
{
    // The amount should be one that the workshop can give; OnFirstBuild caps it at
    // AvailableVendors before the call.
    workshop.UseVendor(amount);
    record.PlacedVendors = SaturatingSum(PlacedVendors(), amount);
}

void FactoryModel::DecreaseVendors(int amount)
{
    // All or nothing: with 2 placed, a request for 5 changes nothing, so the workshop does not get
    // back more vendors than were placed here.
    if (PlacedVendors() < amount)
        return;
    record.PlacedVendors -= amount;
    workshop.FreeVendor(amount);
}

void FactoryModel::IncreaseAutoBuild(int amount) { SetAutoBuild(SaturatingSum(AutoBuild(), amount)); }

// Stops at 0, so taking 3 from 1 leaves 0.
void FactoryModel::DecreaseAutoBuild(int amount) { SetAutoBuild(std::max(SaturatingSum(AutoBuild(), -amount), 0)); }

void FactoryModel::IncreaseStartVendors(int amount) { SetStartVendors(SaturatingSum(StartVendors(), amount)); }

void FactoryModel::DecreaseStartVendors(int amount)
{
    // Stops at 0 as well, so that a decrease cannot leave OnFirstBuild with a negative number of
    // vendors to place.
    SetStartVendors(std::max(SaturatingSum(StartVendors(), -amount), 0));
}

} // namespace wrenfall
