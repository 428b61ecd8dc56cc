/*
 * Checks how the game's records are read from JSON, written back and queried. The MetaData tests
 * build their input with ReadMeta, which supplies the required members, so a test text needs to
 * hold only the optional parts it is about. Where key order matters, the stored form is compared
 * as text or as a joined list of keys. The other tests fill records directly or read them from
 * short texts, then check the prices, scores, icons, change marks and transactions derived from
 * them. No state is shared between tests.
 */
#include "engine/data/Json.h"
#include "model/records/DrelEvent.h"
#include "model/records/MetaData.h"
#include "model/records/PremiumInventory.h"
#include "model/records/TransactionDefinition.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Puts the three required members in front and closes the object afterwards, so the argument is a
// bare member list without outer braces. It must not be empty: the prefix ends in a comma, which
// JSON does not allow before the closing brace.
MetaData ReadMeta(const QString& members)
{
    return FromJsonText<MetaData>(uR"({"PointsToLore":10,"AlltimeLore":0,"CurrentLore":0,)"_s + members + u'}');
}

TEST(MetaData, RefusesWhatTheGameCouldNotUseAndSaysWhere)
{
    // These texts are whole documents because the fault lies in a required member or in the root
    // itself. In turn: a missing member, a text for a number, a fraction for an integer, a number
    // beyond the 32-bit range and an array for the root object.
    for (const auto& [text, place] : {
             // Only the first row spells out its type. The element type is deduced from it alone,
             // and the braced rows convert to it.
             std::pair{R"({"PointsToLore":10,"AlltimeLore":0})", "CurrentLore"},
             {R"({"PointsToLore":"ten","AlltimeLore":0,"CurrentLore":0})", "PointsToLore"},
             {R"({"PointsToLore":10,"AlltimeLore":0.5,"CurrentLore":0})", "AlltimeLore"},
             {R"({"PointsToLore":1e10,"AlltimeLore":0,"CurrentLore":0})", "PointsToLore"},
             {R"([10, 0, 0])", "object"},
         }) {
        EXPECT_THAT([&] { FromJsonText<MetaData>(QString::fromUtf8(text)); },
                    ThrowsMessage<JsonError>(HasSubstr(place)))
            << text;
    }
    // Here the required members are fine and one optional part is malformed. The message has to
    // name the field nearest the fault: a bad level inside blueprint 1 is reported as
    // UpgradeLevel, while a null entry, which has no field of its own, is reported under
    // Blueprints.
    for (const auto& [members, place] : {
             std::pair{R"("Blueprints":{"1":null})", "Blueprints"},
             {R"("Blueprints":[{"Name":"Wood"}])", "Blueprints"},
             {R"("Blueprints":{"1":{"UpgradeLevel":"high"}})", "UpgradeLevel"},
             {R"("BoosterPacks":{"Tools":{"Rewards":{"0":"Hidden"}}})", "Rewards"},
             {R"("Friends":{"a#b":{"RecentDays":[1,"x"]}})", "RecentDays"},
             {R"("ActiveEventData":{"Name":"Fair","Settings":7})", "Settings"},
             {R"("CoreGameMeta":{"Rewards":{"x":"Lore"}})", "Rewards"},
         }) {
        EXPECT_THAT([&] { ReadMeta(QString::fromUtf8(members)); }, ThrowsMessage<JsonError>(HasSubstr(place)))
            << members;
    }
}

TEST(MetaData, TheMetaFileReadsBackWithItsKeysInOrder)
{
    // CurrentRevenue is sent as 99 on purpose, a value that disagrees with the level and base
    // revenue beside it, so that a reader which took it over would be noticed below.
    const MetaData sent = ReadMeta(
        R"("BoosterPacks":{"Tools":{"Rules":[{"Tag":"Wood","Amount":2}],"Rewards":[{"Type":"Hidden"}]}},)"
        R"("Blueprints":{"7":{"Name":"Wood","Stage":2,"UpgradeLevel":3,"StageBaseRevenue":10,"CurrentRevenue":99}},)"
        R"("Friends":{"a#b":{"Name":"NPC_VIP","Level":4}},"ActiveEventData":{"Name":"Fair","Settings":{}},)"
        R"("CoreGameMeta":{"RewardIndex":2},"MinVersion":"1.2")");
    const Json written = ToJson(sent);
    // Comparing texts rather than Json values makes the order of the keys count as well.
    EXPECT_EQ(JsonText(ToJson(FromJson<MetaData>(written))), JsonText(written));

    const auto keys = [](const Json& object) {
        QStringList names;
        for (const auto& member : object.items())
            names << QString::fromStdString(member.key());
        return names.join(u' ');
    };
    // The order is that of the record, not of the input, and parts the input left out, such as
    // Options and PremiumInventory, still get their key.
    EXPECT_EQ(keys(written),
              "BoosterPacks Blueprints Friends Options Platform PremiumInventory CoreGame EventGame "
              "ActiveEventData CoreGameMeta EventGameMeta SavegameData MinVersion EventVersion "
              "EventBundleInfo ShowSyncError PointsToLore AlltimeLore CurrentLore");
    EXPECT_EQ(keys(written["Blueprints"]["7"]),
              "Name Stage UpgradeLevel StageBaseRevenue BasePrice CurrentRevenue "
              "SellReward");
    // The value is worked out from the other fields. The results here fit a tenth of the base for
    // each level above the first: base 10 at level 3 gives 10 + 2 * 1 = 12.
    EXPECT_EQ(written["Blueprints"]["7"]["CurrentRevenue"], 12) << "a written-only key is not read";
    EXPECT_EQ(keys(written["Friends"]["a#b"]),
              "FriendsId Name OriginalName TimeToNextDay CurrentDay Level Portrait RecentDays CanInvest Order");
    // Neither Order nor Portrait was sent for this friend, so 99 and 1 are the defaults of the
    // record.
    EXPECT_EQ(written["Friends"]["a#b"]["Order"], 99);
    EXPECT_EQ(written["Friends"]["a#b"]["Portrait"], 1);
    EXPECT_EQ(keys(written["BoosterPacks"]["Tools"]), "UniqueId Name Tokens TokenIcon RemainingTime Rules Rewards");
    EXPECT_EQ(keys(written["CoreGameMeta"]), "Level Points RewardIndex Rewards");
    EXPECT_EQ(written["CoreGameMeta"]["Level"], 1);

    // Settings was sent as an empty object, so its 28 keys and their values come from the
    // defaults. The first and last key pin both ends of the order.
    const Json& settings = written["ActiveEventData"]["Settings"];
    EXPECT_EQ(settings.size(), 28u);
    EXPECT_EQ(settings.begin().key(), "AppName");
    EXPECT_EQ(std::prev(settings.end()).key(), "LevelSoftCap");
    EXPECT_EQ(settings["VendorCapacity"], 10);
    EXPECT_EQ(settings["LevelSoftCap"], 100);
    EXPECT_EQ(settings["GoldMedals"], 3);
}

TEST(MetaData, AnAbsentPartStaysApartFromAnEmptyOneThroughAFile)
{
    const MetaData sent = ReadMeta(R"("Friends":{},"CoreGameMeta":{"Rewards":{"10":"Gems","9":"Lore"}},)"
                                   R"("Blueprints":{"7":{"Name":"Wood","UpgradeLevel":11,"StageBaseRevenue":3}})");
    const auto stored = FromJson<MetaData>(ToJson(sent));

    EXPECT_TRUE(stored.Friends);
    EXPECT_FALSE(stored.BoosterPacks || stored.Options || stored.EventGameMeta);
    // Rewards are ordered by the number in their key: 9 comes before 10, although the input lists
    // 10 first and a comparison as text would also put it first.
    EXPECT_EQ(stored.CoreGameMeta->Rewards.begin()->second, "Lore");
    EXPECT_EQ(stored.Blueprints->At("7")->CurrentRevenue(), 6);
    EXPECT_EQ(ToJson(stored), ToJson(sent));
}

TEST(MetaData, CountdownsOfDaysKeepTimeFrameByFrame)
{
    // Pack A runs out after 59 of the 60 seconds, B has no time limit, C differs from B only in
    // lacking Rewards, and D has days left. B and D remain current.
    MetaData meta = ReadMeta(R"("ActiveEventData":{"Name":"Fair","TimeToEnd":600000},)"
                             R"("BoosterPacks":{"A":{"RemainingTime":59,"Rewards":[]},"B":{"Rewards":[]},"C":{},)"
                             R"("D":{"RemainingTime":600000,"Rewards":[]}})");
    // 3600 steps of 1/60 second make one minute, so 600000 becomes 599940. The small steps matter:
    // near 600000 neighbouring float values lie 0.0625 apart, so taking off 0.0167 would round
    // back to the same number and a countdown kept in float would stand still.
    for (int frame = 0; frame < 3600; ++frame)
        meta.UpdateTimer(1.0 / 60);

    EXPECT_NEAR(meta.ActiveEventData->TimeToEnd, 599'940, 0.001);
    const BoosterPackMap current = *meta.GetCurrentBoosterPacks();
    EXPECT_EQ(current.Count(), 2);
    EXPECT_FALSE(current.At("B")->Expires());
    EXPECT_NEAR(current.At("D")->RemainingTime, 599'940, 0.001);
}

TEST(MetaData, FindsAPackByTypeIdTokenOrEvent)
{
    // The three lookups below take different routes to a pack: its key in the map, its TokenIcon,
    // and the active event, whose TokenName equals the key EventFair.
    MetaData meta = ReadMeta(R"("ActiveEventData":{"Name":"Fair","Settings":{"TokenName":"EventFair"}},"BoosterPacks":)"
                             R"({"Tools":{"TokenIcon":"TokenTools","Rewards":[]},"EventFair":{"Rewards":[]}})");
    EXPECT_EQ(meta.GetBoosterPackForItem("Tools"), meta.BoosterPacks->At("Tools"));
    EXPECT_EQ(meta.GetBoosterPackForItem("TokenTools"), meta.BoosterPacks->At("Tools"));
    EXPECT_EQ(meta.GetBoosterPackForItem("ActiveEventToken"), meta.BoosterPacks->At("EventFair"));
    // Settings still hold the TokenName, yet an event without a name yields no pack.
    meta.ActiveEventData->Name.clear();
    EXPECT_FALSE(meta.GetBoosterPackForItem("ActiveEventToken"));
}

TEST(BoosterPackTemplate, KnowsItsTokenIconAndWhetherItIsAnOldPack)
{
    // The last two rows differ only in the amount of the first rule, 4 against 3, and that alone
    // decides whether the pack is old. The same amount of 4 does not make TokenTools old.
    for (const auto& [token, firstRule, path, isOld] : {
             std::tuple{"EventFrost", 4, "Items/EventProducts/EventFrost", false},
             {"TokenTools", 4, "TokenTools", false},
             {"TokenRenaissance", 4, "TokenRenaissance", true},
             {"TokenRenaissance", 3, "TokenRenaissance", false},
         }) {
        const BoosterPackTemplate pack{.TokenIcon = ToText(token), .Rules = {{.Amount = firstRule}, {.Amount = 9}}};
        EXPECT_EQ(pack.GetTokenIconPath(), path);
        EXPECT_EQ(pack.IsOldPack(), isOld) << token << ' ' << firstRule;
    }
    EXPECT_FALSE(BoosterPackTemplate{.TokenIcon = u"TokenRenaissance"_s}.IsOldPack()) << "a pack without rules";
}

TEST(DrelEvent, ReadsKeysInAnyCase)
{
    const auto event = FromJsonText<DrelEvent>(uR"({"name":"Sky","ACTIVE":true})"_s);
    EXPECT_EQ(event.Name, "Sky");
    EXPECT_TRUE(event.Active);
    // The text names no medals, so the three entries are there by default.
    EXPECT_EQ(event.Medals.Count(), 3);
}

TEST(BlueprintTemplate, PricesAndScores)
{
    BlueprintTemplate blueprint{.StageBaseRevenue = 5, .ConstructionPrice = 1000};
    EXPECT_EQ(blueprint.CurrentRevenue(), 0);
    // At level 400 the price no longer fits an int and stays at the largest one instead of
    // overflowing.
    for (const auto& [level, price] : {std::pair{0, 0}, {1, 12}, {10, 25}, {400, std::numeric_limits<int>::max()}}) {
        blueprint.UpgradeLevel = level;
        EXPECT_EQ(blueprint.GetUpgradePrice(), price);
    }
    // The blueprint still has level 400 from the last row of the loop. Both rewards fit 12.1 per
    // unit of the argument, with 145.2 cut to 145.
    EXPECT_EQ(blueprint.SellReward(10), 121);
    EXPECT_EQ(blueprint.SellReward(12), 145);
    // The pair fits ten times the first argument, rounded half to even: 2.5 goes down to 2 and 3.5
    // up to 4. Rounding halves upwards would give 3 for the first.
    EXPECT_EQ(BlueprintTemplate::CalcScore(0.25, 1), 2);
    EXPECT_EQ(BlueprintTemplate::CalcScore(0.35, 1), 4);
}

TEST(Options, KeepsItsStoredFormAndMarksWhatWasRead)
{
    EXPECT_EQ(ToJsonText(Options()),
              R"({"BetaRating":0,"Music":false,"Sound":false,"Tooltips":true,"ShowDependencies":true,)"
              R"("ShowAnimations":true,"SaveEnergy":false,"OneClickBuy":false,"WorkshopViewPos":null,)"
              R"("EventViewPos":null,"Portrait":-1,"DynastyRank":0,"ConsentTime":null})");

    // Each row holds the text, then the expected local and remote marks. An unknown key sets
    // neither. Tooltips sets the local mark although true is its default, so it is the presence of
    // the key that counts, not a changed value. Music sets both.
    const std::tuple<QString, bool, bool> cases[] = {{R"({"Other":1})", false, false},
                                                     {R"({"Tooltips":true})", true, false},
                                                     {R"({"Music":true})", true, true},
                                                     {ToJsonText(Options()), true, true}};
    for (const auto& [text, local, remote] : cases) {
        const auto options = FromJsonText<Options>(text);
        EXPECT_EQ(std::pair(options.ChangedSinceSave, options.ChangedSinceSaveRemote), std::pair(local, remote));
    }
    // The default text contains -1 only as the Portrait, so the second replacement touches nothing
    // else.
    EXPECT_EQ(ToJsonText(FromJsonText<Options>(uR"({"Music":true,"Portrait":3})"_s)),
              ToJsonText(Options()).replace(u"\"Music\":false"_s, u"\"Music\":true"_s).replace(u"-1"_s, u"3"_s));
}

TEST(TransactionDefinition, DescribesAPremiumProduct)
{
    PremiumInventory inventory;
    // Warp is listed twice and apart. Equal items are merged into one result with their count, in
    // order of first appearance, and the premium reward follows last.
    inventory.Products["Crate"] = {.Price = 9, .Reward = 50, .Items = QStringList{"Warp", "Click", "Warp"}};
    inventory.Products["VideoGift"] = {};

    const auto crate = TransactionDefinition::MakeFromProductName("Crate", &inventory);
    QStringList results;
    for (const TransactionResult& result : *crate.Results)
        results << Format(u"{0} {1}", result.Amount, result.Type);
    EXPECT_EQ(results.join(", "), "2 Warp, 1 Click, 50 Premium");
    EXPECT_EQ(crate.Cost->Type, "Premium");

    EXPECT_EQ(TransactionCost::MakeFromProductName("VideoGift", &inventory).Type, "Video");
    // Without an inventory the same product name falls back to a free transaction with no results,
    // where the inventory above made it a video.
    const auto unknown = TransactionDefinition::MakeFromProductName("VideoGift", nullptr);
    EXPECT_EQ(unknown.Cost->Type, "Free");
    EXPECT_FALSE(unknown.Results);
}

} // namespace
} // namespace wrenfall
