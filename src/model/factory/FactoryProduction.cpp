// A factory's cycle, step by step and in closed form. Amounts are doubles, so that no level can overflow them.

#include "engine/Numbers.h"
#include "model/GameModel.h"
#include "model/factory/FactoryModel.h"
#include "model/surroundings/WorkshopSurroundings.h"

namespace wrenfall {
namespace {

/// Vendors leave this many of the consumers' cycles in storage.
constexpr double RESERVED_CYCLES = 2;
/// A tap never ends a cycle outright, so that the player sees it finish.
constexpr float SECONDS_LEFT_AFTER_TAP = 0.1f;

// Accepts a null supplier, so callers need not check whether the factory uses that input. The
// setter floors the stock at zero.
void TakeFrom(FactoryModel* supplier, double amount)
{
    if (supplier)
        supplier->SetAmountInStorage(supplier->AmountInStorage() - amount);
}

} // namespace

// One step does one thing: it waits for inputs or advances the cycle, and at most one cycle ends
// in it. The blueprint check precedes the test for a built factory because an unbuilt one can gain
// a blueprint too.
void FactoryModel::Update(float elapsed)
{
    if (IsBlueprintLinkStale())
        RefreshBlueprintLink();
    else if (!IsBuilt())
        return;

    // Comes before the test for disabled production, so that a halted factory shows no output or
    // vendor sales instead of its last figures.
    RefreshDistribution();
    if (ProductionDisabled())
        return;
    // An input already in counts even if its supplier has since stopped. Otherwise the supplier's
    // own flag decides, so a halt at the head of a chain reaches the factories further down.
    const auto isComing = [](const FactoryModel* supplier, ResourceState state) {
        return !supplier || state == ResourceState::Ready || supplier->IsStockGrowing();
    };
    areInputsComing =
        isComing(LeftResource, record.LeftResourceState()) && isComing(RightResource, record.RightResourceState());
    if (!AreInputsReady()) {
        // Only the missing input gathers waiting time, which later ranks this factory's claim on
        // the supplier's stock.
        if (record.LeftResourceState() == ResourceState::NotAvailable)
            leftWaited += elapsed;
        if (record.RightResourceState() == ResourceState::NotAvailable)
            rightWaited += elapsed;
        FetchInputs();
        return;
    }
    TimeInvested += elapsed;
    if (Duration() <= TimeInvested)
        FinishCycle();
}

bool FactoryModel::IsBlueprintLinkStale() const
{
    if (workshop.Surroundings().Meta.MetaVersion() > metaVersion)
        return true;
    if (HasBlueprint())
        return !workshopBlueprint->InWorkshop;
    if (Template.Optional)
        return false;
    const Score& score = workshop.Score;
    // The exchange notes the new count and yields the old one, so the list is searched once per
    // change and not on each step.
    if (std::exchange(maxScoresSeen, score.MaxScoresChanges) != score.MaxScoresChanges)
        isAmongMaxScores = score.CurrentMaxScores.Contains(Template.Name);
    return isAmongMaxScores;
}

void FactoryModel::RefreshBlueprintLink()
{
    const WorkshopMeta& meta = workshop.Surroundings().Meta;
    metaVersion = meta.MetaVersion();
    workshopBlueprint = workshop.Score.GetBlueprintForWorkshop(Template.Name);
    ++workshop.BlueprintLinkLookups;

    // Only `LEVEL_NEEDS_BLUEPRINT` lies below hidden, so this lifts a locked optional factory from
    // -3 to -2 and leaves other levels alone.
    if (HasBlueprint() && Level() < LEVEL_HIDDEN) {
        Hide();
        workshop.ResearchManager.OptionalBlueprintAcquired(*this);
    } else if (!HasBlueprint() && !meta.IsGuest() && workshop.IsCore()) {
        record.SetMinimized(false);
        workshop.ResearchManager.OptionalBlueprintAcquired(*this);
    }
}

double FactoryModel::InputPerCycle(int amountPerLevel) const
{
    // The cast comes before the multiplication, which would overflow an int at high levels. Levels
    // below zero count as zero.
    return static_cast<double>(amountPerLevel) * PositiveLevel();
}

double FactoryModel::InputPerCycleFrom(const FactoryModel& supplier) const
{
    // Whatever is not the left supplier is taken for the right one, so pass only a factory that
    // supplies this one.
    return InputPerCycle(LeftResource == &supplier ? Template.LeftResourceAmount : Template.RightResourceAmount);
}

double FactoryModel::VendorSalesPerCycle() const { return static_cast<double>(PlacedVendors()) * VendorCapacity(); }

// Negative while the reserve is not filled: with 50 in stock and consumers using 30 per cycle, the
// result is 50 - 60 = -10, and nothing may be sold.
double FactoryModel::StockAboveReserve() const
{
    return AmountInStorage() - RESERVED_CYCLES * ProductsNeededForFullProductionCycle;
}

// The first figure scales each need by the ratio of the cycle lengths. If this factory takes 20
// seconds and a consumer takes 6 units every 5 seconds, it needs 24 during this cycle but 6 for
// its own. Disabled consumers count for nothing.
void FactoryModel::RefreshConsumerNeeds()
{
    float duringOwnCycle = 0;
    float forTheirCycles = 0;
    for (const FactoryModel* consumer : Consumers) {
        if (consumer->ProductionDisabled())
            continue;
        const auto need = static_cast<float>(consumer->InputPerCycleFrom(*this));
        duringOwnCycle += Template.Duration / consumer->Template.Duration * need;
        forTheirCycles += need;
    }
    ProductsNeededForProduction = Saturate(std::ceil(duringOwnCycle));
    ProductsNeededForFullProductionCycle = Saturate(std::ceil(forTheirCycles));
}

void FactoryModel::RefreshDistribution()
{
    // Must come first: the surplus and the reserve below both rest on these needs.
    RefreshConsumerNeeds();
    const double output = ProductionDisabled() ? 0 : FullProductionAmount();
    const double capacity = ProductionDisabled() ? 0 : VendorSalesPerCycle();
    const double surplus = output - ProductsNeededForProduction;

    // With an output of 100, 60 needed and vendors able to sell 50, they sell the surplus of 40,
    // up to 10 more from spare stock, and nothing is added. With 130 needed, they sell none of the
    // output and storage changes by -30.
    ProductsSoldByVendors = std::max(0, Saturate(std::min(surplus, capacity)));
    ProductsSoldFromStorage = std::max(0, Saturate(std::min(StockAboveReserve(), capacity - ProductsSoldByVendors)));
    ProductsAddedToStorage = Saturate(surplus - ProductsSoldByVendors);
}

bool FactoryModel::AreInputsReady() const
{
    return (!LeftResource || record.LeftResourceState() == ResourceState::Ready)
        && (!RightResource || record.RightResourceState() == ResourceState::Ready);
}

// Clearing the waits puts a factory that has just been served behind those still waiting.
void FactoryModel::AwaitInputs()
{
    leftWaited = 0;
    rightWaited = 0;
    if (LeftResource)
        record.SetLeftResourceState(ResourceState::NotAvailable);
    if (RightResource)
        record.SetRightResourceState(ResourceState::NotAvailable);
}

bool FactoryModel::CanTakeIn(const FactoryModel* supplier, ResourceState state, int amountPerLevel) const
{
    if (!supplier || state == ResourceState::Ready)
        return false;
    const double need = InputPerCycle(amountPerLevel);
    // What is kept is never negative, so the second test alone would decide; the first spares a
    // walk over the consumers. With 100 in stock, 70 kept for earlier claims and a need of 40,
    // nothing is taken.
    return supplier->AmountInStorage() >= need
        && supplier->AmountInStorage() - supplier->StockKeptForConsumers(this) >= need;
}

bool FactoryModel::IsWaitingFor(const FactoryModel& supplier) const
{
    if (!IsBuilt() || ProductionDisabled())
        return false;
    return (LeftResource == &supplier && record.LeftResourceState() == ResourceState::NotAvailable)
        || (RightResource == &supplier && record.RightResourceState() == ResourceState::NotAvailable);
}

double FactoryModel::CyclesWaitedFor(const FactoryModel& supplier) const
{
    // Measured in its own cycles, 30 seconds are three for a 10-second factory but half of one for
    // a 60-second factory.
    return (LeftResource == &supplier ? leftWaited : rightWaited) / Duration();
}

bool FactoryModel::IsStockGrowing() const { return IsBuilt() && !ProductionDisabled() && areInputsComing; }

double FactoryModel::StockKeptForConsumers(const FactoryModel* before) const
{
    // Each consumer then runs at the same share of its speed, a large batch as well as a small one. Whoever finds a
    // cycle's worth first would feed the small batches and starve the large ones. Stock that will not grow is kept for
    // nobody, or a wait that can never end would hold back the consumers that the stock could still feed.
    if (!IsStockGrowing())
        return 0;
    // Without a consumer, every claim comes first.
    const double claim = before ? before->CyclesWaitedFor(*this) : -1;
    double kept = 0;
    // The consumers stand in list order, which breaks a tie.
    bool isBefore = true;
    for (const FactoryModel* other : Consumers) {
        if (other == before) {
            isBefore = false;
            continue;
        }
        if (!other->IsWaitingFor(*this))
            continue;
        // A tie must favour exactly one side. If two equal claims each kept stock for the other,
        // neither consumer might ever be served.
        if (const double otherClaim = other->CyclesWaitedFor(*this);
            otherClaim > claim || (otherClaim == claim && isBefore))
            kept += other->InputPerCycleFrom(*this);
    }
    return kept;
}

bool FactoryModel::IsLeftInputShort() const
{
    return record.LeftResourceState() == ResourceState::NotAvailable
        && !CanTakeIn(LeftResource, ResourceState::NotAvailable, Template.LeftResourceAmount);
}

bool FactoryModel::IsRightInputShort() const
{
    return record.RightResourceState() == ResourceState::NotAvailable
        && !CanTakeIn(RightResource, ResourceState::NotAvailable, Template.RightResourceAmount);
}

void FactoryModel::FetchInputs()
{
    // Each input is fetched on its own, so one can be in while the other is still awaited.
    const auto fetch = [this](FactoryModel* supplier, ResourceState state, int amountPerLevel) {
        if (CanTakeIn(supplier, state, amountPerLevel))
            supplier->TransportResource(*this, supplier->Template, InputPerCycle(amountPerLevel));
    };
    fetch(LeftResource, record.LeftResourceState(), Template.LeftResourceAmount);
    fetch(RightResource, record.RightResourceState(), Template.RightResourceAmount);
}

void FactoryModel::FinishCycle()
{
    // Subtracting keeps the overshoot: 10.3 seconds into a 10-second cycle leave 0.3 for the next.
    TimeInvested = static_cast<float>(TimeInvested - Duration());
    AwaitInputs();
    const double tapBonus = record.SpeedupUsed() ? AdditionalAmountOnSpeedup() : 0;
    // The output is stored before the sale, so vendors can sell from it at once. With 120 then in
    // stock, a reserve of 60 and a capacity of 50, they sell 50 and leave 70.
    SetAmountInStorage(AmountInStorage() + FullProductionAmount() + tapBonus);

    if (const double sold = std::min(StockAboveReserve(), VendorSalesPerCycle()); sold > 0) {
        // The stock is reduced here because the transport below carries money, and `SendResources`
        // deducts only this factory's own product.
        SetAmountInStorage(AmountInStorage() - sold);
        TransportResource(workshop, GameModel::MONEY_TEMPLATE, RoundHalfEven(sold * VendorProductPrice()));
    }
    record.SetSpeedupUsed(false);
}

void FactoryModel::Speedup()
{
    record.SetSpeedupUsed(true);
    const auto cycle = static_cast<float>(Duration());
    // At 4 of 10 seconds a tap leads to 7. At 9.9 half the rest would give 9.95, but the cap holds
    // it at 9.9. Further taps shorten the cycle again, yet the flag grants one bonus.
    TimeInvested = std::min(TimeInvested + (cycle - TimeInvested) * 0.5f, cycle - SECONDS_LEFT_AFTER_TAP);
}

double FactoryModel::CatchUpCycleSeconds(bool isTimeWarp) const
{
    return isTimeWarp ? std::min(Duration(), OfflineDuration()) : OfflineDuration();
}

void FactoryModel::PlanCatchUp(double elapsed, bool isTimeWarp)
{
    // Read before the slice is cleared. An unbuilt or disabled factory returns early and so loses
    // its carried time.
    const double carried = catchUp.Carried;
    catchUp = {};
    if (!IsBuilt())
        return;
    RefreshDistribution();
    if (ProductionDisabled())
        return;
    const double cycleSeconds = CatchUpCycleSeconds(isTimeWarp);
    // With 4 seconds carried, 27 elapsed and 10 per cycle, 3 cycles are wanted and 1 second is
    // carried on. The lower bound below absorbs rounding errors.
    catchUp.Wanted = std::floor((carried + elapsed) / cycleSeconds);
    catchUp.Carried = std::max(0.0, carried + elapsed - catchUp.Wanted * cycleSeconds);
}

// Clears what was asked, so a supplier must offer before its consumers ask in the same round.
void FactoryModel::OfferForCatchUp()
{
    catchUp.Offered = AmountInStorage();
    catchUp.Asked = 0;
}

void FactoryModel::AskSuppliersForCatchUp()
{
    const double cycles = catchUp.Wanted - catchUp.Done;
    if (LeftResource)
        LeftResource->catchUp.Asked += cycles * InputPerCycle(Template.LeftResourceAmount);
    if (RightResource)
        RightResource->catchUp.Asked += cycles * InputPerCycle(Template.RightResourceAmount);
}

double FactoryModel::CyclesSuppliedInCatchUp(const FactoryModel* supplier, double inputPerCycle) const
{
    // Without such an input there is no limit, and the division below never meets a zero.
    if (!supplier || inputPerCycle <= 0)
        return HUGE_VAL;
    double share = supplier->AmountInStorage();
    if (const CatchUpSlice& offer = supplier->catchUp; offer.Asked > offer.Offered) {
        const double asked = (catchUp.Wanted - catchUp.Done) * inputPerCycle;
        // The little added keeps a share that is a whole number of cycles from rounding down to one cycle less.
        share = std::min(share, offer.Offered * (asked / offer.Asked) + 1e-9 * inputPerCycle);
    }
    return std::floor(share / inputPerCycle);
}

bool FactoryModel::RunCatchUpCycles()
{
    const double left = InputPerCycle(Template.LeftResourceAmount);
    const double right = InputPerCycle(Template.RightResourceAmount);
    // The wanted cycles are finite, so the result is too, even when neither supplier sets a limit.
    const double cycles = std::max(0.0,
                                   std::min({catchUp.Wanted - catchUp.Done, CyclesSuppliedInCatchUp(LeftResource, left),
                                             CyclesSuppliedInCatchUp(RightResource, right)}));
    TakeFrom(LeftResource, cycles * left);
    TakeFrom(RightResource, cycles * right);
    catchUp.Done += cycles;
    catchUp.Made += cycles * FullProductionAmount();
    SetAmountInStorage(AmountInStorage() + cycles * FullProductionAmount());
    // Renewed with the new output, so that consumers running later in the round share that as
    // well.
    catchUp.Offered = AmountInStorage();
    return cycles > 0;
}

void FactoryModel::SellAfterCatchUp(ProductionTotals& totals)
{
    // As at the end of each cycle: the vendors leave what the consumers need for two of their cycles.
    const double sold = std::max(0.0, std::min(StockAboveReserve(), catchUp.Done * VendorSalesPerCycle()));
    SetAmountInStorage(AmountInStorage() - sold);
    // Adds up over the slices until the bonus is applied.
    lastOfflineStored += catchUp.Made - sold;

    totals.Produced += catchUp.Made;
    totals.Sold += sold;
    totals.Revenue += RoundHalfEven(sold * VendorProductPrice());
}

void FactoryModel::ApplyDoubleOfflineBonus()
{
    // The exchange empties the tally, so a second call adds nothing.
    SetAmountInStorage(AmountInStorage() + std::exchange(lastOfflineStored, 0));
}

void FactoryModel::TransportResource(IResourceTarget& target, const ResourceTemplate& resource, double amount)
{
    workshop.Transporter.TransportResource(this, &target, resource, amount);
}

void FactoryModel::SendResources(const QString& resourceName, double amount)
{
    if (resourceName == Template.Name)
        SetAmountInStorage(AmountInStorage() - amount);
}

// Any arrival makes the input ready, whatever its amount: the full need was checked before
// sending. A product used for both inputs readies both.
void FactoryModel::ReceiveResources(const QString& resourceName, double)
{
    if (LeftResource && resourceName == Template.LeftResourceType)
        record.SetLeftResourceState(ResourceState::Ready);
    if (RightResource && resourceName == Template.RightResourceType)
        record.SetRightResourceState(ResourceState::Ready);
}

} // namespace wrenfall
