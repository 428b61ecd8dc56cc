/*
 * Drives the side panel of a running workshop and compares what its contexts display with the
 * model beneath. A test changes the model or clicks through the fixture, lets the screens catch
 * up, then reads the bound properties. The way they catch up matters: SetMoney and Click refresh
 * with Update(0), so no workshop time passes, while Frame and Pass let the game run on. Some
 * checks leave out even that step, to prove that a call refreshes the panel by itself.
 */
#include "PanelsFixture.h"
#include "loca/LocaHelper.h"
#include "loca/Localization.h"
#include "meta/MetaManager.h"
#include "model/records/BlueprintTemplate.h"
#include "screens/meta/MetaContext.h"
#include "screens/workshop/PopupContext.h"
#include "screens/workshop/factory/FactoryConstructionContext.h"
#include "screens/workshop/side/AutoBuildContext.h"
#include "screens/workshop/side/FactoryPresetContext.h"
#include "screens/workshop/side/MultiplierContext.h"
#include "screens/workshop/side/MultiplierEntry.h"
#include "screens/workshop/side/VendorContext.h"

namespace wrenfall {
namespace {

using SidePanelTest = PanelsFixture;

TEST_F(SidePanelTest, TheFirstScientistComesAloneAndLaterOnesInAnyNumber)
{
    ResearchContext& panel = *View().ResearchContext;
    // The points go to zero before the money is set, because SetMoney refreshes the panel and the
    // badge has to see both. The sum pays for exactly eleven scientists: one from the first click
    // and ten from the next two, with 0 left.
    Workshop().ResearchManager.ResearchPoints = 0;
    SetMoney(20 + 1015);
    EXPECT_TRUE(panel.ShowBadge);
    EXPECT_FALSE(Listed("Arrows")->IsVisible);

    Click(panel.BuyContext, BuyMode::Ten);
    EXPECT_EQ(panel.ResearchPointCount.value(), 1);
    Click(panel.BuyContext, BuyMode::Ten);
    Click(panel.BuyContext);
    EXPECT_EQ(panel.ResearchPointCount.value(), 11);
    EXPECT_EQ(Workshop().Money, 0);
    EXPECT_FALSE(panel.ShowBadge);
}

TEST_F(SidePanelTest, TheProductsRestBehindAnotherTabAndShowHowFarTheResearchHasComeAsTheirTabOpens)
{
    ResearchContext& panel = *View().ResearchContext;
    const ResearchEntry& arrows = *Listed("Arrows");
    Workshop().ResearchManager.ResearchPoints = 1;
    Workshop().ResearchManager.Research(u"Arrows"_s);
    Pass(1);
    ASSERT_TRUE(arrows.IsActiveResearch);

    View().SetSidePanelTab(u"Vendors"_s);
    const float shown = arrows.ResearchPercent;
    const QString left = arrows.ResearchRemaining;
    Pass(2);
    EXPECT_EQ(arrows.ResearchPercent.value(), shown) << "behind another tab";
    // Nothing runs between opening the tab and the checks, so the switch itself has to bring the
    // texts up to date.
    View().SetSidePanelTab(ResearchContext::PRODUCTS_TAB);
    EXPECT_GT(arrows.ResearchPercent.value(), shown) << "before the tab's first frame";
    EXPECT_NE(arrows.ResearchRemaining.value(), left);

    View().SetSidePanelTab(u"Vendors"_s);
    Workshop().ResearchManager.ResearchPoints = 0;
    SetMoney(1035);
    Pass(0.1);
    EXPECT_TRUE(panel.ShowBadge) << "the tab's dot follows behind another tab";
}

TEST_F(SidePanelTest, TheActiveResearchShowsWhatIsLeftAsItStandsInEveryFrame)
{
    const ResearchEntry& arrows = *Listed("Arrows");
    const FactoryModel& factory = Factory("Arrows");
    ResearchManager& research = Workshop().ResearchManager;
    research.ResearchPoints = 3;
    research.Research(u"Arrows"_s);
    // The expected texts are worked out anew from the model at each call. The amount is held at 1
    // or more, so 0.4 points left would read as 1, whereas the time comes from the rest as it is.
    const auto expectShown = [&](const char* when) {
        const double left = factory.Template.DiscoveryPrice - factory.ResearchPointsInvested();
        EXPECT_EQ(arrows.ResearchRemaining.value(),
                  LocaHelper::AsExponentialString(std::max(left, 1.0), {.MaxParts = 4}))
            << when;
        EXPECT_EQ(arrows.ResearchTimeRemaining.value(), LocaHelper::AsTimeString(left / research.ResearchPointFactor()))
            << when;
    };
    // Frames of a tenth of a second, and at 3 a second: most leave both texts as they were, some move one of them.
    for (int frame = 0; frame < 25; ++frame) {
        Frame(0.1f);
        expectShown("while it runs");
    }
    research.ResearchPoints = 7;
    Frame(0.1f);
    expectShown("once it runs faster");
    Localization::Instance->SetLanguage(u"German"_s);
    Frame(0.1f);
    expectShown("in another language");

    // Half a point a frame lands on exact halves, where the shown amount may round either way.
    Factory("Arrows").SetResearchPointsInvested(0);
    research.ResearchPoints = 4;
    for (int frame = 0; frame < 6; ++frame) {
        // An eighth of a second is exact in binary, so at 4 points a second the sum stays on 0.5,
        // 1, 1.5 and so on up to 3, without the drift that steps of 0.1 would bring.
        Frame(0.125f);
        expectShown("on a half");
    }
}

TEST_F(SidePanelTest, AProductsBlueprintLinkFollowsTheWorkshopsBlueprintsFromTheNextFrame)
{
    const ResearchEntry& arrows =
        *View().ResearchContext->AllProducts.Find([](const ResearchEntry& entry) { return entry.Name == u"Arrows"; });
    Frame();
    ASSERT_FALSE(arrows.HasBlueprint);

    auto blueprint = std::make_shared<BlueprintTemplate>();
    blueprint->Name = u"Arrows"_s;
    blueprint->Stage = 1;
    blueprint->UpgradeLevel = 1;
    blueprint->StageBaseRevenue = 50;
    const BlueprintMap owned{{u"ArrowsBlueprint"_s, blueprint}};
    Workshop().Score.OnBlueprintsUpdatedFromServer(&owned);
    Frame();
    EXPECT_TRUE(arrows.HasBlueprint) << "one that arrives";

    const BlueprintMap none;
    Workshop().Score.OnBlueprintsUpdatedFromServer(&none);
    ++MetaManager::Instance->MetaVersion;
    Frame();
    EXPECT_FALSE(arrows.HasBlueprint) << "one that goes with new meta data";
}

TEST_F(SidePanelTest, AProductSetAsideLeavesTheListAndComesBackInItsPlace)
{
    ResearchContext& panel = *View().ResearchContext;
    // Rawhide gives Arrows a neighbour in the list; without one, coming back at index 0 would
    // prove nothing.
    Factory("Rawhide").MakeVisible();
    panel.CheckForNewResearchs();
    ResearchEntry* arrows = Listed("Arrows");
    ASSERT_EQ(panel.Researchs.IndexOf(arrows), 0);

    arrows->OnEnabledChanged();
    Pass(1);
    EXPECT_FALSE(Listed("Arrows"));
    EXPECT_NE(Workshop().ResearchManager.CurrentResearchName(), "Arrows");

    arrows->OnEnabledChanged();
    EXPECT_EQ(panel.Researchs.IndexOf(arrows), 0);
}

TEST_F(SidePanelTest, VendorsAreHiredAtTheirExactPriceAndTheBadgeEndsWithTheFourth)
{
    VendorContext& panel = *View().VendorContext;
    // The fixture starts with four vendors, so one is taken away to have the fourth on sale. Its
    // price is 27,000: with 26,999 even Max buys none.
    Workshop().VendorCount = 3;
    SetMoney(26'999);
    Click(panel.BuyContext, BuyMode::Max);
    EXPECT_EQ(panel.VendorCount.value(), 3);
    EXPECT_FALSE(panel.ShowBadge);

    SetMoney(27'000);
    EXPECT_TRUE(panel.ShowBadge);
    Click(panel.BuyContext);
    // Plenty of money rules out the price as the reason for the missing badge: with four vendors
    // it stays off although HasEnoughMoney holds.
    SetMoney(81'000);
    EXPECT_EQ(panel.VendorCount.value(), 4);
    EXPECT_TRUE(panel.HasEnoughMoney);
    EXPECT_FALSE(panel.ShowBadge);
}

TEST_F(SidePanelTest, TheAutoBuilderIsListedWhileItWorksAndRestsDuringALevelUp)
{
    FactoryModel& wood = Factory("Wood");
    QProperty<QString>& text = Select("Wood").ConstructionContext->AutoBuiltText;
    QStringList news;
    // Records each change of the text, not just its last value. The notifier must be kept in a
    // local, because Qt unsubscribes it when it is destroyed.
    const QPropertyNotifier notifier = text.addNotifier([&] { news << text.value(); });
    wood.SetAutoBuild(10);
    Pass(1);
    ASSERT_TRUE(Listed("Wood"));
    EXPECT_TRUE(Listed("Wood")->IsAutoBuild);
    EXPECT_EQ(Listed("Wood")->AutoBuildTimeRemaining.value(), u"∞"_s);

    View().PopupContext->OnLevelup();
    // Pays for four levels although 7 to 10 takes three, so it is the target of 10 and not an
    // empty purse that stops the builder. The money is there during the popup as well, so a lack
    // of it cannot explain level 7.
    SetMoney(MultiBuyHelper::CalcPrice(4, wood.Template.ConstructionPrice, wood.CostIncreaseFactor(), 7));
    Pass(6);
    EXPECT_EQ(wood.Level(), 7);

    View().PopupContext->OnCloseAllPopups();
    Pass(6);
    EXPECT_EQ(wood.Level(), 10);
    EXPECT_EQ(news, QStringList({"+3 Wood", ""}));
    EXPECT_FALSE(Listed("Wood"));
    EXPECT_EQ(View().AutoBuildContext->PurchaseProgress.value(), 0);
}

TEST_F(SidePanelTest, ABoosterStandsInItsBreakdownWhileItRuns)
{
    MultiplierEntry& row = *View().MultiplierContext->VendorMultiplier.value();
    const auto listsBooster = [&] {
        return row.TooltipEntries.Find([](const auto& source) { return source.Name.value() == "VendorBonusBonus"; });
    };
    const QString plain = row.MultiplierValue;
    Workshop().BonusManager.ActivateBonus(VENDOR_BONUS, 0.1f);
    Pass(1);
    EXPECT_TRUE(listsBooster());
    EXPECT_NE(row.MultiplierValue.value(), plain);

    Pass(7);
    EXPECT_FALSE(listsBooster());
    EXPECT_EQ(row.MultiplierValue.value(), plain);
}

TEST_F(SidePanelTest, ALayoutIsLoadedWithoutLoweringLevelsAndOnlyTheFirstSlotIsFree)
{
    FactoryPresetContext& presets = *Ingame::Instance->MetaContext->FactoryPresetContext;
    FactoryModel& wood = Factory("Wood");
    // The target of 3 lies below the level of 7, so loading it can show both that the setting
    // returns and that the factory is not taken down to it.
    wood.SetAutoBuild(3);
    ResearchEntry& arrows = *Listed("Arrows");
    arrows.OnEnabledChanged();
    presets.onPopupOpen(0, FactoryPresetContext::Save);
    EXPECT_TRUE(presets.PresetEmpty);
    // One call both saves and loads; the mode last given to onPopupOpen decides which.
    presets.ParseSerializibleFunction();
    EXPECT_TRUE(presets.FirstSetupIsSaved);

    // Both settings are undone first, so what the checks find has to come from the slot.
    wood.SetAutoBuild(0);
    arrows.OnEnabledChanged();
    presets.onPopupOpen(0, FactoryPresetContext::Load);
    presets.ParseSerializibleFunction();
    EXPECT_EQ(wood.AutoBuild(), 3);
    EXPECT_EQ(wood.Level(), 7);
    EXPECT_TRUE(arrows.Minimized);

    presets.onPopupOpen(1, FactoryPresetContext::Save);
    EXPECT_FALSE(presets.PopupActive);
}

} // namespace
} // namespace wrenfall
