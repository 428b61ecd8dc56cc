/*
 * Presents one factory as a row of the research list: its recipe, research state, progress,
 * building cost and auto-build estimate. Fill writes the whole row when it enters the list, and
 * Refresh then updates only what moves while it is listed. Refresh settles the research state
 * first, because the slider and the auto-build flag depend on it. Clicks pass to ResearchContext,
 * which starts the research or builds the factory.
 */
#include "screens/workshop/side/ResearchEntry.h"

#include "engine/Numbers.h"
#include "loca/LocaHelper.h"
#include "loca/Localization.h"
#include "model/GameModel.h"
#include "screens/meta/MetaContext.h"
#include "screens/meta/blueprints/BlueprintsContext.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/side/AutoBuildContext.h"
#include "screens/workshop/side/FactorText.h"
#include "screens/workshop/side/ResearchContext.h"
#include "shell/Ingame.h"

namespace wrenfall {
namespace {

/// Below this many seconds an estimate is too unsteady to show.
constexpr double SHORTEST_ESTIMATE = 10;

void FillInput(const FactoryModel* supplier, QProperty<QString>& icon, QProperty<QString>& background)
{
    icon = supplier ? supplier->Template.Icon : QString();
    background = supplier ? supplier->Template.Background() : QString();
}

} // namespace

ResearchEntry::ResearchEntry(ResearchContext& owner, GameModel& workshop, FactoryModel& factory)
    : Factory(factory), owner(owner), workshop(workshop)
{
    Fill(false);
    // Its figures are written once, in the language of the moment.
    languageChanges = Localization::LanguageChanged.Subscribe([this] {
        FillRecipe();
        ResearchNeeded = LocaHelper::AsExponentialString(Factory.Template.DiscoveryPrice);
        // Without the reset, RefreshResearchProgress would find the same amount and seconds as
        // before and leave its texts in the old language.
        shownProgress.reset();
        RefreshResearchProgress();
    });
}

void ResearchEntry::Fill(bool isAutoBuildTarget)
{
    FillRecipe();
    DeployPrice = Factory.GetConstructionCosts(1);
    ResearchNeeded = LocaHelper::AsExponentialString(Factory.Template.DiscoveryPrice);
    shownProgress.reset();
    RefreshResearchProgress();
    // In an event the flag is true whatever the factory says. For guests ResearchContext sets it
    // after the filling.
    HasBlueprint = Factory.HasBlueprint() || !workshop.IsCore();
    Minimized = Factory.Minimized();
    IsAutoBuild = isAutoBuildTarget;
    IsNotFirstProduct = &Factory != &workshop.Factories.front();
}

void ResearchEntry::FillRecipe()
{
    const FactoryTemplate& recipe = Factory.Template;
    // Other products keep a factor of 1. An ore with a recipe amount of 2 and a multiplier of 1.5
    // shows "x3".
    const double oreBonus = Factory.IsOre() ? workshop.BonusManager.GetMultiplier(BonusEffects::OreOutput) : 1;
    Name = recipe.Name;
    ProductIcon = recipe.Icon;
    ProductBackground = recipe.Background();
    ProductAmount = AsFactorText(recipe.ProductAmount * oreBonus);
    FillInput(Factory.LeftResource, LeftIcon, LeftBackground);
    LeftAmount = AsFactorText(recipe.LeftResourceAmount);
    FillInput(Factory.RightResource, RightIcon, RightBackground);
    RightAmount = AsFactorText(recipe.RightResourceAmount);
}

// The frame

void ResearchEntry::Refresh(const GameViewContext& view, bool isAutoBuildTarget)
{
    // Goes first, because the lines below read the IsActiveResearch that it sets.
    RefreshState();

    const AutoBuildManager& builder = workshop.AutoBuildManager;
    ShowSlider = IsActiveResearch || (builder.Enabled() && builder.NextBuild == &Factory);
    DeployPrice = Factory.GetConstructionCosts(1);
    HasEnoughMoney = workshop.HasEnoughMoney(DeployPrice);
    // Reads the HasEnoughMoney just set. An unbuilt target is marked only while the money is
    // short, a built one also when the next level is affordable. A running research takes
    // precedence over both.
    IsAutoBuild = !IsActiveResearch && isAutoBuildTarget && (!HasEnoughMoney || Factory.IsBuilt());

    // One slider serves two purposes: the product's own research if that is active, otherwise the
    // auto-builder's saving.
    SliderValue = IsActiveResearch ? ResearchPercent.value() : view.AutoBuildContext->PurchaseProgress.value();
    SliderColor = IsActiveResearch ? ACTIVE_COLOR : view.AutoBuildContext->FactoryTextColor.value();
    // Sales out of a stock would promise the money sooner than the workshop earns it.
    if (IsAutoBuild)
        RefreshAutoBuildEstimate(view.SettledIncomePerMinute);
}

void ResearchEntry::RefreshState()
{
    const bool hasScientists = workshop.ResearchManager.ResearchPoints > 0;
    // Without scientists, even the chosen research counts as neither active nor offered.
    const bool isActive = hasScientists && workshop.ResearchManager.CurrentResearch() == &Factory;
    const bool isResearched = Factory.IsResearched();
    const bool isOffered = hasScientists && !isActive && !isResearched;

    // The flags still hold the state of the previous call here. This catches the first call after
    // a research was dropped or a finished one was lost, so that the progress is written once
    // more.
    const bool hasStopped = (IsActiveResearch || IsDeployable) && !isActive && !isResearched;
    if (isActive || hasStopped)
        RefreshResearchProgress();

    // Each state writes its texts only on entering it, when the new condition holds and the old
    // flag does not.
    if (isActive && !IsActiveResearch)
        ShowState(u"Active"_s, {});
    if (isResearched && !IsDeployable)
        ShowState(u"Ready"_s, u"DynamicUI/Plus"_s);
    if (isOffered && !IsVisible)
        ShowState(u"Inactive"_s, u"DynamicUI/Unlock"_s);

    // Stored after the tests above: set any sooner, no state would count as newly entered and its
    // texts would not change.
    IsActiveResearch = isActive;
    IsDeployable = isResearched;
    IsVisible = isOffered;
}

void ResearchEntry::ShowState(const QString& state, const QString& buttonImage)
{
    CurrentStateText = state;
    ButtonImage = buttonImage;
}

void ResearchEntry::RefreshResearchProgress()
{
    const double needed = Factory.Template.DiscoveryPrice;
    const double remaining = needed - Factory.ResearchPointsInvested();
    // A product that needs no points counts as complete, which also avoids a division by zero.
    ResearchPercent = needed > 0 ? static_cast<float>(Factory.ResearchPointsInvested() / needed) : 1;

    // The research moves in every frame, its texts far less often: they are written again only when what they show
    // may have changed. Up to a trillion the amount shows in whole units, and the time always in whole seconds.
    const double amount = std::max(remaining, 1.0);
    const double seconds = remaining / workshop.ResearchManager.ResearchPointFactor();
    // With 1000.4 units left at 10 a second the pair is 1000 and 100. At 1000.3 it is the same,
    // and no text is written.
    const ShownProgress shown{amount < 1e12 ? std::round(amount) : amount, RoundToInt(seconds)};
    // Stores the new pair and compares the previous one in a single step. After a reset the
    // previous one is empty, which equals no pair, so the texts are written.
    if (std::exchange(shownProgress, shown) == shown)
        return;
    ResearchRemaining = LocaHelper::AsExponentialString(amount, {.MaxParts = 4});
    ResearchTimeRemaining = LocaHelper::AsTimeString(seconds);
}

void ResearchEntry::RefreshAutoBuildEstimate(double revenuePerMinute)
{
    // Without income the money would never come together, and the division below would have no
    // sensible result.
    if (revenuePerMinute <= 0) {
        AutoBuildTimeRemaining = Phrase(u"Infinite"_s);
        return;
    }
    // With a price of 1000, 400 in hand and 1200 a minute, 600 / 1200 * 60 gives 30 seconds. A
    // built target that is already affordable gives zero or less and shows as "< 10s".
    const double seconds = (DeployPrice - workshop.Money) / revenuePerMinute * 60;
    AutoBuildTimeRemaining = seconds < SHORTEST_ESTIMATE ? u"< 10s"_s : LocaHelper::AsTimeString(seconds);
}

// Commands

void ResearchEntry::OnButtonClicked()
{
    // A click on a running research does nothing.
    if (IsDeployable)
        Deploy();
    else if (!IsActiveResearch)
        owner.DoResearch(Name);
}

void ResearchEntry::Deploy()
{
    // Checks and pays the price that the row last showed, not one worked out at the click.
    if (!workshop.HasEnoughMoney(DeployPrice))
        return Pulse(FlashNotEnoughMoney);
    owner.DoDeploy(Name, DeployPrice, 1);
    OnSelect();
}

void ResearchEntry::OnSelect() { owner.OnSelect(Name); }

void ResearchEntry::OnEnabledChanged()
{
    Minimized = !Minimized;
    // The factory has to know before the owner is told: on an empty name the owner looks for new
    // rows, and asks the factory whether it is minimized.
    Factory.Minimize(Minimized);
    owner.OnFactoryMinimized(Minimized ? Name.value() : QString());
}

void ResearchEntry::OnShowBlueprint()
{
    Ingame::Instance->SetActiveGameTab(Ingame::META_TAB);
    Ingame::Instance->MetaContext->BlueprintsContext->SelectBest(Name);
}

} // namespace wrenfall

#include "moc_ResearchEntry.cpp"
