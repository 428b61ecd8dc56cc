/*
 * Guards the saved form of a workshop and what survives loading it. A GameModel is written to
 * JSON, read back through Read, joined to a factory list by LoadFactories, then compared or run
 * further. Other cases alter the record or the list first and check that bad input is refused by
 * name, that extreme numbers still play, and which parts a reset, a preset or a server copy keeps.
 * The last two cases need no workshop and fix how a template's type and a record's flag bits are
 * read.
 */
#include "model/WorkshopFixture.h"

namespace wrenfall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// What comes back holds records but no templates, so LoadFactories must follow before it is
// updated; a copy used only as the source of an override needs none.
std::unique_ptr<GameModel> Read(const Json& record) { return FromJson<std::unique_ptr<GameModel>>(record); }

// Names appear in the order the object holds them, so a check fails on a moved key as well as on a
// missing or new one.
std::string KeysOf(const Json& object)
{
    std::string keys;
    for (const auto& member : object.items())
        keys += (keys.empty() ? "" : " ") + member.key();
    return keys;
}

using WorkshopRecord = WorkshopFixture;

TEST_F(WorkshopRecord, ReadsBackAsItWasWritten)
{
    Start();
    model.ResearchManager.ResearchPoints = 1;
    Build("Wood", 7, 2).Speedup();
    Build("Club", 2, 1);
    Boost(VENDOR_BONUS, 0);
    model.TimeWarp = 0.1f;
    model.SaveFactoryPresetData(1);
    model.ReplaceExpeditionRecords({FromJsonText<ExpeditionData>(uR"({"OriginalNeeds": {"Wood": 9, "Club": 5}})"_s)});
    Pass(47);
    Load(false); // a load reveals what research has made visible
    const Json saved = ToJson(model);

    // Going through text also covers how numbers are printed and parsed, which a direct copy of
    // the Json would skip.
    const auto copy = Read(ParseJson(JsonText(saved)));
    copy->LoadFactories(false, CORE_GAME, SmallFactoryList());
    EXPECT_EQ(ToJsonText(copy), JsonText(saved));
    // The free vendors are not in the record and are worked out again: 3 owned, less 2 on Wood and
    // 1 on the Club.
    EXPECT_EQ(copy->AvailableVendors, 0);

    EXPECT_EQ(KeysOf(saved),
              "EventName EventRun factorySaveData expeditionSaveData AutoBuildManager TimeWarp TimeToNewBooster "
              "PremiumBoosterPack Money VendorCount ResearchManager BonusManager FTUEManager Score "
              "OfflineRevenueApplied");
    const std::pair<const char*, const char*> nestedKeys[] = {
        {"/factorySaveData/Wood",
         "FactoryPresets Level PlacedVendors AutoBuild StartVendors AmountInStorage XPos YPos ResearchPointsInvested "
         "Flags"},
        {"/factorySaveData/Wood/FactoryPresets/1", "AutoBuild StartVendors XPos YPos Minimized ProductionDisabled"},
        {"/expeditionSaveData/0", "CurrentRank OriginalNeeds RemainingNeeds Flags XPos YPos"},
        {"/AutoBuildManager", "Enabled"},
        {"/ResearchManager", "ResearchPoints"},
        {"/BonusManager", "LastFreeSpeedBonusDay RemainingBonusTimes"},
        {"/FTUEManager", "CurrentStep"},
        {"/Score",
         "Achievements NextUniqueDay ElapsedSinceStartDay SecondsSinceLastReset SecondsAfterFirstStart "
         "IngameSecondsAfterFirstStart Favors MaxLevel UnclaimedEventReward NumSessions Points"},
        {"/Score/Achievements",
         "EventMedals Level MaxMoneyBase10 NumVendorsBought NumScientistsBought Persistency SecondsToFirstMillion "
         "SecondsToFirstTrillion SecondsToFirstQuintillion SecondsToCopperAge SecondsToBronzeAge SecondsToIronAge"},
    };
    for (const auto& [path, keys] : nestedKeys)
        EXPECT_EQ(KeysOf(saved[Json::json_pointer(path)]), keys) << path;
    EXPECT_EQ(saved["FTUEManager"]["CurrentStep"], static_cast<int>(Step::Completed)) << "an enumeration as its number";
    EXPECT_TRUE(saved["EventName"].is_null());
}

TEST_F(WorkshopRecord, IsRefusedWithoutARequiredKeyOrWithAWrongType)
{
    Start();
    for (const char* key :
         {"factorySaveData", "Money", "VendorCount", "ResearchManager", "BonusManager", "FTUEManager", "Score"}) {
        // A fresh record for each key, so that nothing but that key can cause the error.
        Json record = ToJson(model);
        for (const Json& value : {Json(), Json::array({1}), Json("many")}) {
            record[key] = value;
            EXPECT_THAT([&] { Read(record); }, ThrowsMessage<JsonError>(HasSubstr(key))) << value;
        }
        record.erase(key);
        EXPECT_THAT([&] { Read(record); }, ThrowsMessage<JsonError>(HasSubstr(key)));
    }
}

TEST_F(WorkshopRecord, ExtremeNumbersAnywhereLeaveItPlayable)
{
    Start();
    Build("Wood", 2, 1).SetAutoBuild(5);
    Boost(SPEED_BONUS, 0);
    // No factory makes "Gone", so the record also asks for a product that the workshop cannot
    // find.
    model.ReplaceExpeditionRecords({FromJsonText<ExpeditionData>(uR"({"OriginalNeeds": {"Wood": 9, "Gone": 0}})"_s)});
    const Json saved = ToJson(model);

    // Flattening turns every nested value into one entry whose key is its JSON pointer, so a newly
    // saved number is covered without a change here. The named variable keeps the flattened object
    // alive while items() refers to it.
    for (const Json paths = saved.flatten(); const auto& member : paths.items()) {
        for (const int extreme : {INT_MIN, INT_MAX}) {
            if (!member.value().is_number())
                continue;
            Json record = saved;
            record[Json::json_pointer(member.key())] = extreme;
            const auto workshop = Read(record);
            EXPECT_NO_THROW({
                workshop->LoadFactories(false, CORE_GAME, SmallFactoryList());
                workshop->Update(10);
                workshop->BigUpdate(1e6, false);
                workshop->DoLocalReset(true);
            }) << member.key();
        }
    }
}

TEST_F(WorkshopRecord, AnUnusableFactoryListChangesNothing)
{
    Start();
    const QString before = ToJsonText(model);
    // Each list must fail before the model is touched; the comparison after the loop would show a
    // load that was half applied.
    for (const auto& [list, problem] : {
             std::pair{"[]", "no active factory"},
             {R"([{"Duration": 1}])", "no product"},
             {R"([{"ProductType": "A"}])", "no duration"},
             {R"([{"ProductType": "A", "Duration": 1}, {"ProductType": "A", "Duration": 1}])", "twice"},
             {R"([{"ProductType": "A", "Duration": 1, "RightResourceType": "B"}])", R"(needs "B")"},
             {R"([{"ProductType": "A", "Duration": 1, "Type": "Gas"}])", "0.Type"},
         }) {
        const char* json = list;
        EXPECT_THAT([&] { model.LoadFactories(true, CORE_GAME, ParseFactoryTemplates(json)); },
                    ThrowsMessage<Error>(HasSubstr(problem)));
    }
    EXPECT_EQ(ToJsonText(model), before);
    EXPECT_THROW(GameModel().LoadFactories(true, EVENT_GAME, SmallFactoryList()), Error) << "there is no event";
}

TEST_F(WorkshopRecord, ADeactivatedFactoryIsSetAsideWithItsRecord)
{
    Start();
    Build("Club", 4, 1);
    world.SetAsideProducts = {u"Club"_s};
    Load(false);

    EXPECT_EQ(model.GetFactory(u"Club"_s), nullptr);
    // Indexes close up over the missing Club: Arrows moves from 2 to 1. The Club's vendor is free
    // again, while its level waits in the records.
    EXPECT_EQ(Factory("Arrows").Template.FactoryIndex, 1);
    EXPECT_EQ(model.AvailableVendors, 1);
    EXPECT_EQ(model.FactoryRecords().At(u"Club"_s).Level, 4);
    EXPECT_TRUE(model.Score.ContentMissingForSet(ScoreType::WoodSet));
}

TEST_F(WorkshopRecord, AResetKeepsTheLayoutAndItsPresets)
{
    Start();
    FactoryModel& before = Build("Club", 4, 2);
    before.SetPosition(7, before.Data.YPos);
    before.SetAutoBuild(9);
    before.SetStartVendors(1);
    before.SetAmountInStorage(50);
    before.Minimize(true);
    before.SetProductionDisabled(true);
    model.SaveFactoryPresetData(2);
    // The reset takes level, research, stock and the production switch, and returns both vendors
    // to the free ones.
    Load(true);

    const FactoryModel& club = Factory("Club");
    EXPECT_THAT((std::array{club.Data.XPos, club.AutoBuild(), club.StartVendors()}), ElementsAre(7, 9, 1));
    EXPECT_TRUE(club.Minimized());
    EXPECT_FALSE(club.IsBuilt() || club.IsResearched() || club.ProductionDisabled());
    EXPECT_EQ(club.AmountInStorage(), 0);
    EXPECT_EQ(model.AvailableVendors, 2);
    EXPECT_FALSE(model.IsFactoryPresetEmpty(2));
}

TEST_F(WorkshopRecord, APresetRestoresTheLayoutWithTheVendorsThatAreFree)
{
    Start();
    FactoryModel& wood = Build("Wood", 9, 3);
    wood.SetPosition(4, wood.Data.YPos);
    model.SaveFactoryPresetData(0);
    EXPECT_TRUE(model.IsFactoryPresetEmpty(0)) << "positions do not count";

    wood.SetAutoBuild(6);
    wood.SetStartVendors(1);
    Factory("Club").SetStartVendors(5);
    model.SaveFactoryPresetData(1);
    wood.SetPosition(0, wood.Data.YPos);
    // Of 3 vendors Wood asks for 1 and gets it; the Club asks for 5 and gets the 2 left. With
    // false the level stays at 9.
    model.LoadFactoryPresetData(1, false);
    EXPECT_EQ(wood.Data.XPos, 4);
    EXPECT_EQ(wood.Level(), 9);
    EXPECT_EQ(wood.PlacedVendors(), 1);
    EXPECT_EQ(Factory("Club").PlacedVendors(), 2);
    EXPECT_EQ(model.AvailableVendors, 0);

    // With true the level follows the auto-build target, here down from 9 to 6.
    model.LoadFactoryPresetData(1, true);
    EXPECT_EQ(wood.Level(), 6);
    model.ResetFactoryPresetData(1);
    EXPECT_TRUE(model.IsFactoryPresetEmpty(1));
}

TEST_F(WorkshopRecord, AServerCopyReplacesProgressButNotThisDevicesFlags)
{
    Start();
    Build("Wood", 3, 2);
    Factory("Club").SetProductionDisabled(true);
    model.Score.SetLevel(2);
    const auto server = Read(ToJson(model));

    FactoryModel& wood = Build("Wood", 50, 4);
    Factory("Club").SetProductionDisabled(false);
    Factory("Club").Minimize(true);
    model.ChangeMoney(1e30);
    Boost(SPEED_BONUS, 0);

    // An event's copy must not overwrite the core workshop: the names differ, so the call returns
    // true and the level stays at 53.
    server->EventName = u"Fair"_s;
    EXPECT_TRUE(server->OverrideOtherGameModel(model));
    EXPECT_EQ(wood.Level(), 53);

    server->EventName = {};
    EXPECT_FALSE(server->OverrideOtherGameModel(model));
    EXPECT_EQ(model.Money, 20);
    // Three levels of 2 Wood each make 6. It is read through the reference taken before the
    // override, so the override has to update the factory in place.
    EXPECT_EQ(wood.FullProductionAmount(), 6);
    EXPECT_EQ(model.VendorCount, 2);
    EXPECT_EQ(model.AvailableVendors, 0);
    // Minimized was set only on this device and ProductionDisabled only in the copy; both hold
    // afterwards.
    EXPECT_TRUE(Factory("Club").Minimized() && Factory("Club").ProductionDisabled());
    EXPECT_EQ(Multiplier(BonusEffects::ProductionSpeed), 1) << "the copy has no booster";
}

TEST(FactoryTemplate, ItsTierChoosesTheCostFactorAndTheTile)
{
    // A type may be a number or a name. The numbers 5 and -1 are accepted and fall back to 1.07
    // and r_bg0, unlike an unknown name, which is an error.
    for (const auto& [type, factor, tile] : {std::tuple{"0", 1.07, "Board/r_bg1"},
                                             {"\"Ingot\"", 1.08, "Board/r_bg2"},
                                             {"2", 1.09, "Board/r_bg3"},
                                             {"\"EarlyProduct\"", 1.10, "Board/r_bg4"},
                                             {"4", 1.11, "Board/r_bg5"},
                                             {"5", 1.07, "Board/r_bg0"},
                                             {"-1", 1.07, "Board/r_bg0"}}) {
        // No Duration is given and parsing accepts that; LoadFactories is what insists on one.
        const auto templates =
            ParseFactoryTemplates(Format(uR"([{"Name": "Old", "ProductType": "Wood", "Type": {0}}])", type).toUtf8());
        EXPECT_EQ(templates[0].CostIncreaseFactor(), factor) << type;
        EXPECT_EQ(templates[0].Background(), tile) << type;
        EXPECT_EQ(templates[0].Name, "Wood");
    }
}

TEST(FactoryFlags, KeepTheirBits)
{
    FactorySaveData record{.Flags = INT_MIN | 0b1001'0000};
    record.SetMinimized(true);
    record.SetLeftResourceState(ResourceState::Ready);
    record.SetUnlockTracked(true);
    // Bits 4 and 7 from the start are still set, the setters add 2, 3, 6 and 9, and the sign bit
    // is gone. Flags is saved as a number, so moving a bit would misread existing records.
    EXPECT_EQ(record.Flags, 0b10'1101'1100);
    EXPECT_EQ(record.RightResourceState(), ResourceState::NotAvailable);
}

} // namespace
} // namespace wrenfall
