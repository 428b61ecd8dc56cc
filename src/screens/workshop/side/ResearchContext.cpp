/*
 * Keeps the hiring of scientists and the list of open products in step with the workshop.
 * AllProducts holds the entries, and Researchs is an ordered selection of the same ones. Update
 * refreshes the scientists and their price, looks for new rows when the current research or the
 * auto-build target has changed, and refreshes the rows while their tab shows.
 * CheckForNewResearchs adds rows and drops only a former auto-build target; others leave through
 * RefreshEntries, RemoveAsDeploy or RecreateResearchs.
 */
#include "screens/workshop/side/ResearchContext.h"

#include "engine/Numbers.h"
#include "meta/MetaManager.h"
#include "model/GameModel.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/buying/MultiBuyAction.h"
#include "screens/workshop/side/ResearchEntry.h"

namespace wrenfall {

ResearchContext::ResearchContext(GameModel& model, GameViewContext& viewContext)
    : model(model), viewContext(viewContext)
{
    // The purchase ignores the mode, because NumUpgrades and ResearchPointPrice already hold the
    // offer worked out for it.
    BuyContext.Emplace<MultiBuyAction>([this](BuyMode) { BuyResearchPoint(); },
                                       [this](BuyMode mode) { DoUpdatePriceAndAmounts(mode); });
    for (FactoryModel& factory : model.Factories)
        AllProducts.Emplace(*this, model, factory);
    // AllProducts has to be filled by now, as the callback and the call after it both walk that
    // list.
    researchChanges = model.ResearchManager.SetOnResearchDoneCallback([this] { CheckForNewResearchs(); });
    CheckForNewResearchs();
    Update(0);
}

// The frame

void ResearchContext::Update(float)
{
    RefreshScientists();
    if (model.IsCore())
        RefreshBlueprintLinks();
    // Either change can make a factory qualify or stop qualifying, so both pointers are compared
    // with those of the last look.
    if (model.ResearchManager.CurrentResearch() != currentResearch
        || model.AutoBuildManager.NextBuild != currentAutoBuild)
        CheckForNewResearchs();
    // The products' rows show only on their own tab of the side panel; the tab's dot follows the scientists alone.
    if (IsShown())
        RefreshEntries();
    // HasEnoughMoney was settled by RefreshScientists above. The dot goes out once a second
    // scientist is hired.
    ShowBadge = model.FTUEManager.CurrentStep >= FTUEManager::Step::ResearchUnlocked && ResearchPointCount <= 1
        && HasEnoughMoney;
}

void ResearchContext::RefreshScientists()
{
    const double count = model.ResearchManager.ResearchPoints.Value();
    const double speed = RoundHalfEven(model.ResearchManager.ResearchPointFactor());
    // The speed is compared after rounding, so a move from 12.1 to 12.3 changes nothing here.
    // Count and money decide the offer, and their starting values of -1 let the first call
    // through.
    if (ResearchPointCount == count && ModifiedResearchPoints == speed && money == model.Money)
        return;
    ResearchPointCount = count;
    ModifiedResearchPoints = speed;
    money = model.Money;
    DoUpdatePriceAndAmounts(BuyContext->CurrentBuyMode);
}

void ResearchContext::DoUpdatePriceAndAmounts(BuyMode mode)
{
    // The first scientist has a price of his own, and comes alone.
    const int owned = model.ResearchManager.ResearchPoints;
    // The first scientist stands outside the price series, so he is subtracted from the count:
    // with 1 owned the helper gets 0, with 5 owned it gets 4.
    const auto purchase = owned <= 0
        ? MultiBuyHelper::Purchase{1, ResearchManager::GetResearchPointPrice(owned)}
        : MultiBuyHelper::AmountAndPriceForBuyMode(mode, ResearchManager::ConstructionPrice,
                                                   ResearchManager::CostIncreaseFactor, owned - 1, model.Money);
    NumUpgrades = purchase.Amount;
    ResearchPointPrice = purchase.Price;
    HasEnoughMoney = model.HasEnoughMoney(purchase.Price);
}

void ResearchContext::RefreshBlueprintLinks()
{
    const bool isGuest = MetaManager::IsGuest();
    // Compared before the stored copies are overwritten; after that, no change could be seen.
    const bool isSame = blueprintLinkLookups == model.BlueprintLinkLookups && wasGuest == isGuest;
    blueprintLinkLookups = model.BlueprintLinkLookups;
    wasGuest = isGuest;
    if (isSame)
        return;
    for (ResearchEntry* entry : AllProducts)
        entry->HasBlueprint = isGuest || entry->Factory.HasBlueprint();
}

bool ResearchContext::IsShown() const { return ListsProducts(viewContext.SidePanelTab); }

void ResearchContext::RefreshEntries()
{
    // Runs backwards because a removal moves the later rows down: going forward, removing row 2
    // would skip the old row 3.
    for (int index = Researchs.Count() - 1; index >= 0; --index) {
        ResearchEntry& entry = *Researchs[index];
        if (entry.Factory.Level() < FactoryModel::LEVEL_VISIBLE)
            Researchs.RemoveAt(index);
        else
            entry.Refresh(viewContext, &entry.Factory == currentAutoBuild);
    }
}

// The lists

void ResearchContext::CheckForNewResearchs()
{
    currentResearch = model.ResearchManager.CurrentResearch();
    ActiveResearch = currentResearch ? currentResearch->Template.Name : QString();
    // The old target has to go before the new one is stored, since RemoveAsDeploy clears
    // currentAutoBuild when it removes that row. If the old target still qualifies, the loop below
    // lists it again.
    if (model.AutoBuildManager.NextBuild != currentAutoBuild) {
        if (currentAutoBuild)
            RemoveAsDeploy(currentAutoBuild->Template.Name);
        currentAutoBuild = model.AutoBuildManager.NextBuild;
    }

    int position = 0;
    bool isFilled = false;
    // Walks both lists in step to keep the model's order. With products A, B, C and rows A, C, a
    // qualifying B finds C at position 1 and is inserted there; C is then matched at position 2. A
    // row already listed is stepped over, even if it no longer qualifies.
    for (ResearchEntry* entry : AllProducts) {
        if (position < Researchs.Count() && Researchs[position] == entry) {
            ++position;
        } else if (Qualifies(entry->Factory)) {
            entry->Fill(&entry->Factory == currentAutoBuild);
            Researchs.Insert(position++, entry);
            isFilled = true;
        }
    }
    // A filled entry shows the factory's own link, which a guest's always has.
    if (isFilled && model.IsCore()) {
        // Forgetting the last count makes RefreshBlueprintLinks see a change and look again,
        // instead of returning early.
        blueprintLinkLookups = -1;
        RefreshBlueprintLinks();
    }
}

bool ResearchContext::Qualifies(const FactoryModel& factory) const
{
    const bool isOffered = factory.Level() == FactoryModel::LEVEL_VISIBLE;
    // The auto-build target qualifies at any level, so it can keep its row while levels are added.
    // A minimized product at the visible level counts only as the current research or that target.
    return (isOffered && (!factory.Minimized() || &factory == currentResearch)) || &factory == currentAutoBuild;
}

void ResearchContext::RecreateResearchs()
{
    // With the list empty, each product is tested again: those that no longer qualify stay out,
    // and the others are filled anew.
    Researchs.Clear();
    CheckForNewResearchs();
}

void ResearchContext::ReinitAllProducts()
{
    for (ResearchEntry* entry : AllProducts)
        entry->Minimized = entry->Factory.Minimized();
}

void ResearchContext::RemoveAsDeploy(const QString& name)
{
    const ResearchEntry* entry =
        Researchs.Find([&name](const ResearchEntry& listed) { return listed.Factory.Template.Name == name; });
    if (!entry)
        return;
    Researchs.Remove(entry);
    // With the target forgotten, the next Update compares NextBuild with null and lists the
    // factory again if it is still the target.
    if (&entry->Factory == currentAutoBuild)
        currentAutoBuild = nullptr;
}

void ResearchContext::OnFactoryMinimized(const QString& name)
{
    if (name.isEmpty())
        CheckForNewResearchs();
    else
        RemoveAsDeploy(name);
    // Done in both cases, even if the current research is another product.
    model.ResearchManager.ClearCurrentResearch();
}

// Commands

void ResearchContext::DoResearch(const QString& researchName) { model.ResearchManager.Research(researchName); }

void ResearchContext::DoDeploy(const QString& name, double price, int amount)
{
    if (FactoryModel* factory = model.GetFactory(name))
        factory->Upgrade(amount, price);
    RemoveAsDeploy(name);
}

void ResearchContext::OnSelect(const QString& name) { viewContext.Select(name); }

void ResearchContext::BuyResearchPoint()
{
    if (!model.HasEnoughMoney(ResearchPointPrice))
        return Pulse(FlashNotEnoughMoney);
    // The pair comes from the last DoUpdatePriceAndAmounts. The next Update notices the new count
    // and works out the following offer.
    model.ResearchManager.BuyResearchPoint(NumUpgrades, ResearchPointPrice);
}

} // namespace wrenfall

#include "moc_ResearchContext.cpp"
