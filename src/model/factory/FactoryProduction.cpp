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

double CyclesSupplied(const FactoryModel* supplier, double inputPerCycle)
{
    return supplier && inputPerCycle > 0 ? std::floor(supplier->AmountInStorage() / inputPerCycle) : HUGE_VAL;
}

void TakeFrom(FactoryModel* supplier, double amount)
{
    if (supplier)
        supplier->SetAmountInStorage(supplier->AmountInStorage() - amount);
}

} // namespace

void FactoryModel::Update(float elapsed)
{
    if (IsBlueprintLinkStale())
        RefreshBlueprintLink();
    else if (!IsBuilt())
        return;

    RefreshDistribution();
    if (ProductionDisabled())
        return;
    if (!AreInputsReady()) {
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
    return !Template.Optional && workshop.Score.CurrentMaxScores.Contains(Template.Name);
}

void FactoryModel::RefreshBlueprintLink()
{
    const WorkshopMeta& meta = workshop.Surroundings().Meta;
    metaVersion = meta.MetaVersion();
    workshopBlueprint = workshop.Score.GetBlueprintForWorkshop(Template.Name);

    if (HasBlueprint() && Level() < LEVEL_HIDDEN) {
        Hide();
        workshop.ResearchManager.OptionalBlueprintAcquired(*this);
    } else if (!HasBlueprint() && !meta.IsGuest() && workshop.IsCore()) {
        Data.SetMinimized(false);
        workshop.ResearchManager.OptionalBlueprintAcquired(*this);
    }
}

double FactoryModel::InputPerCycle(int amountPerLevel) const
{
    return static_cast<double>(amountPerLevel) * PositiveLevel();
}

double FactoryModel::VendorSalesPerCycle() const { return static_cast<double>(PlacedVendors()) * VendorCapacity(); }

double FactoryModel::StockAboveReserve() const
{
    return AmountInStorage() - RESERVED_CYCLES * ProductsNeededForFullProductionCycle;
}

void FactoryModel::RefreshConsumerNeeds()
{
    float duringOwnCycle = 0;
    float forTheirCycles = 0;
    for (const FactoryModel* consumer : Consumers) {
        if (consumer->ProductionDisabled())
            continue;
        const FactoryTemplate& recipe = consumer->Template;
        const int perLevel = consumer->LeftResource == this ? recipe.LeftResourceAmount : recipe.RightResourceAmount;
        const auto need = static_cast<float>(consumer->InputPerCycle(perLevel));
        duringOwnCycle += Template.Duration / recipe.Duration * need;
        forTheirCycles += need;
    }
    ProductsNeededForProduction = Saturate(std::ceil(duringOwnCycle));
    ProductsNeededForFullProductionCycle = Saturate(std::ceil(forTheirCycles));
}

void FactoryModel::RefreshDistribution()
{
    RefreshConsumerNeeds();
    const double output = ProductionDisabled() ? 0 : FullProductionAmount();
    const double capacity = ProductionDisabled() ? 0 : VendorSalesPerCycle();
    const double surplus = output - ProductsNeededForProduction;

    ProductsSoldByVendors = std::max(0, Saturate(std::min(surplus, capacity)));
    ProductsSoldFromStorage = std::max(0, Saturate(std::min(StockAboveReserve(), capacity - ProductsSoldByVendors)));
    ProductsAddedToStorage = Saturate(surplus - ProductsSoldByVendors);
}

bool FactoryModel::AreInputsReady() const
{
    return (!LeftResource || Data.LeftResourceState() == ResourceState::Ready)
        && (!RightResource || Data.RightResourceState() == ResourceState::Ready);
}

void FactoryModel::AwaitInputs()
{
    if (LeftResource)
        Data.SetLeftResourceState(ResourceState::NotAvailable);
    if (RightResource)
        Data.SetRightResourceState(ResourceState::NotAvailable);
}

void FactoryModel::FetchInputs()
{
    const auto fetch = [this](FactoryModel* supplier, ResourceState state, int amountPerLevel) {
        const double amount = InputPerCycle(amountPerLevel);
        if (supplier && state != ResourceState::Ready && supplier->AmountInStorage() >= amount)
            supplier->TransportResource(*this, supplier->Template, amount);
    };
    fetch(LeftResource, Data.LeftResourceState(), Template.LeftResourceAmount);
    fetch(RightResource, Data.RightResourceState(), Template.RightResourceAmount);
}

void FactoryModel::FinishCycle()
{
    TimeInvested = static_cast<float>(TimeInvested - Duration());
    AwaitInputs();
    const double tapBonus = Data.SpeedupUsed() ? AdditionalAmountOnSpeedup() : 0;
    SetAmountInStorage(AmountInStorage() + FullProductionAmount() + tapBonus);

    if (const double sold = std::min(StockAboveReserve(), VendorSalesPerCycle()); sold > 0) {
        SetAmountInStorage(AmountInStorage() - sold);
        TransportResource(workshop, GameModel::MONEY_TEMPLATE, RoundHalfEven(sold * VendorProductPrice()));
    }
    Data.SetSpeedupUsed(false);
}

void FactoryModel::Speedup()
{
    Data.SetSpeedupUsed(true);
    const auto cycle = static_cast<float>(Duration());
    TimeInvested = std::min(TimeInvested + (cycle - TimeInvested) * 0.5f, cycle - SECONDS_LEFT_AFTER_TAP);
}

void FactoryModel::ProduceForTime(double elapsed, ProductionTotals& totals, bool isTimeWarp)
{
    if (!IsBuilt())
        return;
    RefreshDistribution();
    if (ProductionDisabled())
        return;

    const double cycleSeconds = isTimeWarp ? std::min(Duration(), OfflineDuration()) : OfflineDuration();
    const double left = InputPerCycle(Template.LeftResourceAmount);
    const double right = InputPerCycle(Template.RightResourceAmount);
    const double cycles = std::max(0.0,
                                   std::min({std::floor(elapsed / cycleSeconds), CyclesSupplied(LeftResource, left),
                                             CyclesSupplied(RightResource, right)}));
    TakeFrom(LeftResource, cycles * left);
    TakeFrom(RightResource, cycles * right);

    const double made = cycles * FullProductionAmount();
    const double spare = made + AmountInStorage() - (cycles + 1) * ProductsNeededForProduction;
    const double sold = std::max(0.0, std::min(spare, cycles * VendorSalesPerCycle()));
    SetAmountInStorage(AmountInStorage() + made - sold);
    lastOfflineStored += made - sold;

    totals.Produced += made;
    totals.Sold += sold;
    totals.Revenue += RoundHalfEven(sold * VendorProductPrice());
}

void FactoryModel::ApplyDoubleOfflineBonus()
{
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

void FactoryModel::ReceiveResources(const QString& resourceName, double)
{
    if (LeftResource && resourceName == Template.LeftResourceType)
        Data.SetLeftResourceState(ResourceState::Ready);
    if (RightResource && resourceName == Template.RightResourceType)
        Data.SetRightResourceState(ResourceState::Ready);
}

} // namespace wrenfall
