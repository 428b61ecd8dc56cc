#include "engine/data/Json.h"
#include "model/records/DrelEvent.h"
#include "model/records/MetaData.h"
#include "model/records/PremiumInventory.h"
#include "model/records/TransactionDefinition.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace wrenfall {
namespace {

MetaData ReadMeta(const QString& members)
{
    return FromJsonText<MetaData>(uR"({"PointsToLore":10,"AlltimeLore":0,"CurrentLore":0,)"_s + members + u'}');
}

TEST(MetaData, RefusesWhatTheGameCouldNotUse)
{
    EXPECT_THROW(FromJsonText<MetaData>(uR"({"PointsToLore":10,"AlltimeLore":0})"_s), JsonError);
    EXPECT_THROW(ReadMeta(R"("Blueprints":{"1":null})"), JsonError);
    EXPECT_THROW(ReadMeta(R"("CoreGameMeta":{"Rewards":{"x":"Lore"}})"), JsonError);
}

TEST(MetaData, AnAbsentPartStaysApartFromAnEmptyOneThroughAFile)
{
    const MetaData sent = ReadMeta(R"("Friends":{},"CoreGameMeta":{"Rewards":{"10":"Gems","9":"Lore"}},)"
                                   R"("Blueprints":{"7":{"Name":"Wood","UpgradeLevel":11,"StageBaseRevenue":3}})");
    const auto stored = FromJson<MetaData>(ToJson(sent));

    EXPECT_TRUE(stored.Friends);
    EXPECT_FALSE(stored.BoosterPacks || stored.Options || stored.EventGameMeta);
    EXPECT_EQ(stored.CoreGameMeta->Rewards.begin()->second, "Lore");
    EXPECT_EQ(stored.Blueprints->At("7")->CurrentRevenue(), 6);
    EXPECT_EQ(ToJson(stored), ToJson(sent));
}

TEST(MetaData, CountdownsOfDaysKeepTimeFrameByFrame)
{
    MetaData meta = ReadMeta(R"("ActiveEventData":{"Name":"Fair","TimeToEnd":600000},)"
                             R"("BoosterPacks":{"A":{"RemainingTime":59,"Rewards":[]},"B":{"Rewards":[]},"C":{}})");
    for (int frame = 0; frame < 3600; ++frame)
        meta.UpdateTimer(1.0 / 60);

    EXPECT_NEAR(meta.ActiveEventData->TimeToEnd, 599'940, 0.001);
    const BoosterPackMap current = *meta.GetCurrentBoosterPacks();
    EXPECT_EQ(current.Count(), 1);
    EXPECT_FALSE(current.At("B")->Expires());
}

TEST(MetaData, FindsAPackByTypeIdTokenOrEvent)
{
    MetaData meta = ReadMeta(R"("ActiveEventData":{"Name":"Fair","Settings":{"TokenName":"EventFair"}},"BoosterPacks":)"
                             R"({"Tools":{"TokenIcon":"TokenTools","Rewards":[]},"EventFair":{"Rewards":[]}})");
    EXPECT_EQ(meta.GetBoosterPackForItem("Tools"), meta.BoosterPacks->At("Tools"));
    EXPECT_EQ(meta.GetBoosterPackForItem("TokenTools"), meta.BoosterPacks->At("Tools"));
    EXPECT_EQ(meta.GetBoosterPackForItem("ActiveEventToken"), meta.BoosterPacks->At("EventFair"));
    meta.ActiveEventData->Name.clear();
    EXPECT_FALSE(meta.GetBoosterPackForItem("ActiveEventToken"));
}

TEST(DrelEvent, ReadsKeysInAnyCase)
{
    const auto event = FromJsonText<DrelEvent>(uR"({"name":"Sky","ACTIVE":true})"_s);
    EXPECT_EQ(event.Name, "Sky");
    EXPECT_TRUE(event.Active);
    EXPECT_EQ(event.Medals.Count(), 3);
}

TEST(BlueprintTemplate, PricesAndScores)
{
    BlueprintTemplate blueprint{.StageBaseRevenue = 5, .ConstructionPrice = 1000};
    EXPECT_EQ(blueprint.CurrentRevenue(), 0);
    for (const auto& [level, price] : {std::pair{0, 0}, {1, 12}, {10, 25}, {400, std::numeric_limits<int>::max()}}) {
        blueprint.UpgradeLevel = level;
        EXPECT_EQ(blueprint.GetUpgradePrice(), price);
    }
    EXPECT_EQ(blueprint.SellReward(10), 121);
    EXPECT_EQ(blueprint.SellReward(12), 145);
    EXPECT_EQ(BlueprintTemplate::CalcScore(0.25, 1), 2);
    EXPECT_EQ(BlueprintTemplate::CalcScore(0.35, 1), 4);
}

TEST(Options, KeepsItsStoredFormAndMarksWhatWasRead)
{
    EXPECT_EQ(ToJsonText(Options()),
              R"({"BetaRating":0,"Music":false,"Sound":false,"Tooltips":true,"ShowDependencies":true,)"
              R"("ShowAnimations":true,"SaveEnergy":false,"OneClickBuy":false,"WorkshopViewPos":null,)"
              R"("EventViewPos":null,"Portrait":-1,"DynastyRank":0,"ConsentTime":null})");

    const std::tuple<QString, bool, bool> cases[] = {{R"({"Other":1})", false, false},
                                                     {R"({"Tooltips":true})", true, false},
                                                     {R"({"Music":true})", true, true},
                                                     {ToJsonText(Options()), true, true}};
    for (const auto& [text, local, remote] : cases) {
        const auto options = FromJsonText<Options>(text);
        EXPECT_EQ(std::pair(options.ChangedSinceSave, options.ChangedSinceSaveRemote), std::pair(local, remote));
    }
    EXPECT_EQ(ToJsonText(FromJsonText<Options>(uR"({"Music":true,"Portrait":3})"_s)),
              ToJsonText(Options()).replace(u"\"Music\":false"_s, u"\"Music\":true"_s).replace(u"-1"_s, u"3"_s));
}

TEST(TransactionDefinition, DescribesAPremiumProduct)
{
    PremiumInventory inventory;
    inventory.Products["Crate"] = {.Price = 9, .Reward = 50, .Items = QStringList{"Warp", "Click", "Warp"}};
    inventory.Products["VideoGift"] = {};

    const auto crate = TransactionDefinition::MakeFromProductName("Crate", &inventory);
    QStringList results;
    for (const TransactionResult& result : *crate.Results)
        results << Format(u"{0} {1}", result.Amount, result.Type);
    EXPECT_EQ(results.join(", "), "2 Warp, 1 Click, 50 Premium");
    EXPECT_EQ(crate.Cost->Type, "Premium");

    EXPECT_EQ(TransactionCost::MakeFromProductName("VideoGift", &inventory).Type, "Video");
    const auto unknown = TransactionDefinition::MakeFromProductName("VideoGift", nullptr);
    EXPECT_EQ(unknown.Cost->Type, "Free");
    EXPECT_FALSE(unknown.Results);
}

} // namespace
} // namespace wrenfall
