/*
 * Spends elapsed time on researching one factory at a time and opens up the factories that depend
 * on the result. `Update` feeds the current target; once that is finished, `FactoryResearched`
 * marks it, reveals its consumers and looks for a successor. The target is a plain pointer into
 * the workshop's factory list, so it has to be cleared before that list is rebuilt. Visibility
 * follows from the levels and research states of a factory's suppliers.
 */
#include "model/ResearchManager.h"

#include "model/GameModel.h"

namespace wrenfall {
namespace {

using ItemType = FactoryTemplate::ItemType;

constexpr double FIRST_POINT_PRICE = 20;

/// Neither built nor waiting for its blueprint.
bool IsWithinReach(const FactoryModel& factory)
{
    return factory.Level() >= FactoryModel::LEVEL_HIDDEN && !factory.IsBuilt();
}

bool IsDiscovered(const FactoryModel* supplier)
{
    // An empty supplier slot counts as discovered, so a factory with one input waits for that one
    // alone.
    return !supplier || (supplier->Level() >= FactoryModel::LEVEL_VISIBLE && supplier->IsResearched());
}

void UpdateVisibilityState(FactoryModel& factory)
{
    if (!IsWithinReach(factory))
        return;
    if (IsDiscovered(factory.LeftResource) && IsDiscovered(factory.RightResource))
        factory.MakeVisible();
    else
        factory.ShowPreview();
}

} // namespace

double ResearchManager::GetResearchPointPrice(int point)
{
    // With none owned the price is 20, with one it is 50 * 1.15^0 = 50, and with two 57.5.
    return point <= 0 ? FIRST_POINT_PRICE : ConstructionPrice * std::pow(CostIncreaseFactor, point - 1);
}

double ResearchManager::ResearchPointFactor() const
{
    return ResearchPoints * workshop.BonusManager.GetMultiplier(BonusEffects::Research_Speed);
}

void ResearchManager::BuyResearchPoint(int numUpgrades, double price)
{
    workshop.Pay(price);
    ResearchPoints += numUpgrades;
    workshop.Score.SetMaxScore(ScoreType::NumScientistsBought, ResearchPoints);
}

QString ResearchManager::CurrentResearchName() const
{
    return currentResearch ? currentResearch->Template.Name : QString();
}

void ResearchManager::Research(const QString& name) { currentResearch = workshop.GetFactory(name); }

void ResearchManager::Update(double elapsed)
{
    const double factor = ResearchPointFactor();
    // What a finished target does not need flows into the next one.
    for (double seconds = elapsed; seconds > 0;) {
        if (FactoryModel* target = currentResearch) {
            // At a factor of 4, 10 seconds offer 40 points; if 12 come back, 3 seconds are left
            // for the next target. The lower bound of 1 keeps a factor of zero from dividing by
            // zero.
            seconds = target->InvestInResearch(factor * seconds) / std::max(factor, 1.0);
            if (target->IsResearched()) {
                FactoryResearched(*target);
                // When no successor was found, the pointer still names the finished factory.
                // Clearing it is what lets the loop choose again or end.
                ClearCurrentResearch();
            }
        }
        if (!currentResearch)
            StartNextResearch();
        if (!currentResearch)
            return;
    }
}

void ResearchManager::StartNextResearch()
{
    if (ResearchPoints <= 0)
        return;
    // The first match in list order wins, so a minimized factory is passed over until it is opened
    // again.
    const auto next = std::ranges::find_if(workshop.Factories, [](const FactoryModel& factory) {
        return IsWithinReach(factory) && !factory.IsResearched() && !factory.Minimized();
    });
    if (next == workshop.Factories.end())
        return;

    next->MakeVisible();
    researchDone.Notify();
    currentResearch = &*next;
}

void ResearchManager::FactoryResearched(FactoryModel& factory)
{
    // Both calls must come before the consumers are looked at, because `IsDiscovered` asks for a
    // visible and researched supplier.
    factory.MarkResearched();
    factory.MakeVisible();
    ShowSubsequentResearchs(factory);
    StartNextResearch();
    researchDone.Notify();
}

void ResearchManager::ShowSubsequentResearchs(FactoryModel& factory)
{
    if (!workshop.FTUEManager.FTUECompleted())
        return;

    for (FactoryModel* consumer : factory.Consumers)
        UpdateVisibilityState(*consumer);
    const bool opensFirstAge = factory.Template.FactoryIndex == 0 && ResearchPoints > 0;
    if (opensFirstAge || factory.Template.Type == ItemType::Ingot)
        RevealOresAfter(factory);
    researchDone.Notify();
}

void ResearchManager::RevealOresAfter(const FactoryModel& factory)
{
    // `FactoryIndex` is the position in this list, so the scan begins right behind the factory. It
    // ends at the next regular ingot; optional ingots and factories below `LEVEL_HIDDEN` do not
    // stop it.
    for (FactoryModel& later : workshop.Factories | std::views::drop(factory.Template.FactoryIndex + 1)) {
        if (later.Level() < FactoryModel::LEVEL_HIDDEN)
            continue;
        if (later.Template.Type == ItemType::Ore)
            later.MakeVisible();
        else if (later.Template.Type == ItemType::Ingot && !later.Template.Optional)
            return;
    }
}

void ResearchManager::OptionalBlueprintAcquired(FactoryModel& factory)
{
    if (!workshop.FTUEManager.FTUECompleted())
        return;
    UpdateVisibilityState(factory);
    researchDone.Notify();
}

} // namespace wrenfall
