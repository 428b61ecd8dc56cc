/*
 * Checks the chances worked out for a pack's sealed slots, first with small factory templates made
 * here and then with the packs that ship. Pack builds a pack from rules and revealed slots, and
 * Calculate hands it to a PackOdds over the current templates. The result is either missing, for a
 * pack that cannot be reckoned, or a list of labels with weights, which Describe turns into text.
 * The last test also opens the chances popups on screen.
 */
#include "model/economy/PackOdds.h"
#include "PackScreenFixture.h"
#include "backend/Content.h"
#include "model/GameModel.h"
#include "model/economy/PackRules.h"
#include "model/factory/FactoryTemplate.h"

namespace wrenfall {
namespace {

using namespace testing;

/// Four factories, of which C is optional; A and B carry the tag T.
class PackOddsTest : public testing::Test, public TestGame {
protected:
    PackOddsTest()
    {
        // Has to be set before Play starts the game.
        Settings.Offline = true;
        Play(); // for the phrases and numbers
        for (const auto& [name, tags, optional] : {std::tuple{"A", QStringList{u"T"_s}, false},
                                                   {"B", QStringList{u"T"_s}, false},
                                                   {"C", QStringList{u"U"_s}, true},
                                                   {"D", QStringList{}, false}}) {
            FactoryTemplate& factory = templates.emplace_back();
            factory.Name = ToText(name);
            factory.Tags = tags;
            factory.Optional = optional;
        }
    }

    // Built anew at each call, so templates that a test adds are counted. Items are labelled with
    // their bare identifiers, since the naming function returns its argument.
    PackOdds Odds() const
    {
        std::vector<const FactoryTemplate*> factories;
        for (const FactoryTemplate& factory : templates)
            factories.push_back(&factory);
        return PackOdds(factories, [](const QString& item) { return item; });
    }

    // Puts the revealed rewards first and fills up to SLOT_COUNT with hidden ones: seven shown
    // leave two hidden. The resize would cut off a longer list.
    static BoosterPackTemplate Pack(std::vector<BoosterPackRule> rules, std::vector<BoosterPackReward> shown = {})
    {
        BoosterPackTemplate pack{.Rules = std::move(rules)};
        pack.Rewards = std::move(shown);
        pack.Rewards->resize(PackRules::SLOT_COUNT, {u"Hidden"_s});
        return pack;
    }

    std::optional<PackOdds::Weights> Calculate(const BoosterPackTemplate& pack) const
    {
        return Odds().Calculate(u"BoosterPack2"_s, pack);
    }

    // A deque leaves its elements in place when it grows at the end, so pointers to earlier
    // templates stay valid after later additions.
    std::deque<FactoryTemplate> templates;
};

QStringList Labels(const PackOdds::Weights& weights)
{
    QStringList labels;
    for (const auto& [label, weight] : weights)
        labels << label;
    return labels;
}

// A and B come out ahead of D because the rule asks for one of them, while D has just the free
// slots. C is optional and no rule names its tag, so it has no line. The figures are rounded one
// by one and here add up to 100.01.
TEST_F(PackOddsTest, OneRuleOfTwoCandidatesShareTheSealedSlotsWithItemsAndTheRegularFactories)
{
    const auto weights = Calculate(Pack({{u"T"_s, 1}}));
    ASSERT_TRUE(weights);
    // The smaller figures begin with an invisible digit.
    EXPECT_EQ(PackOdds::Describe(*weights).toStdString(),
              "A:<indent=80%>35.18%</indent>\n"
              "B:<indent=80%>35.18%</indent>\n"
              "D:<indent=80%>29.32%</indent>\n"
              "2x TimeWarp6:<indent=80%><color=#00000000>0</color>0.13%</indent>\n"
              "1x TimeWarp24:<indent=80%><color=#00000000>0</color>0.13%</indent>\n"
              "1x TimeWarp6:<indent=80%><color=#00000000>0</color>0.07%</indent>\n");
}

// A revealed item takes the other items off the list, and a revealed D takes off D. The last two
// cases expect a result that exists but is empty, which differs from a missing one. Labels are
// compared in order, so the ranking counts too.
TEST_F(PackOddsTest, WhatIsRevealedNarrowsTheOdds)
{
    struct Case {
        const char* What;
        std::vector<BoosterPackRule> Rules;
        std::vector<BoosterPackReward> Shown;
        QStringList Labels;
    };
    const BoosterPackReward item{u"TimeWarp6"_s, u"TimeWarp6"_s, 1};
    const BoosterPackReward optional{u"Blueprint"_s, u"C"_s, 1};
    const std::vector<BoosterPackReward> sevenShown(7, item);
    // Two sealed slots leave one free slot in each of the two outcomes: fewer than the three regular factories.
    std::vector<BoosterPackReward> twoSealed(7, {u"Blueprint"_s, u"D"_s, 1});
    const Case cases[] = {
        {"a revealed item", {{u"T"_s, 1}}, {item}, {u"A"_s, u"B"_s, u"D"_s}},
        {"few free slots",
         {{u"T"_s, 1}},
         twoSealed,
         {u"A"_s, u"B"_s, u"1x TimeWarp6"_s, u"2x TimeWarp6"_s, u"1x TimeWarp24"_s}},
        {"a tag that no factory has", {{u"X"_s, 1}}, {}, {}},
        {"an optional blueprint that no outcome holds", {{u"T"_s, 1}}, {optional}, {}},
    };
    for (const Case& test : cases) {
        const auto weights = Calculate(Pack(test.Rules, test.Shown));
        ASSERT_TRUE(weights) << test.What;
        EXPECT_EQ(Labels(*weights), test.Labels) << test.What;
    }
    EXPECT_EQ(PackOdds::Describe({}), u""_s);
}

// Four copies of A raise the candidates for T from 2 to 6. No result is expected without rules,
// for rules that ask for 5 + 5 = 10 factories in nine slots, or for nine picks out of six.
TEST_F(PackOddsTest, APackBeyondReckoningHasNoOdds)
{
    for (int index = 0; index < 4; ++index) {
        const FactoryTemplate copy = templates[0];
        templates.push_back(copy);
    }
    const std::vector<BoosterPackRule> cases[] = {
        {}, {{u"T"_s, 5}, {u"U"_s, 5}}, {{u"T"_s, 9}}, // six candidates for nine slots
    };
    for (const auto& rules : cases)
        EXPECT_FALSE(Calculate(Pack(rules))) << rules.size();
}

// Rewards stays unset here, unlike a list of hidden slots, so there are no free slots to count: D
// and the items are absent, and the rule's candidates A and B remain.
TEST_F(PackOddsTest, APackSentWithoutItsSlotsCountsOnlyWhatItsRulesBring)
{
    BoosterPackTemplate pack{.Rules = {{u"T"_s, 1}}};
    const auto weights = Calculate(pack);
    ASSERT_TRUE(weights);
    EXPECT_EQ(Labels(*weights), (QStringList{u"A"_s, u"B"_s}));
}

using ShippedPacks = PackScreenFixture;

TEST_F(ShippedPacks, EveryPackThatShipsHasOddsToShow)
{
    ShowPacks({.Event = u"Running"_s});
    std::vector<const FactoryTemplate*> factories;
    for (const FactoryModel& factory : Ingame::Instance->CoreModel->Factories)
        factories.push_back(&factory.Template);
    const PackOdds odds(factories, [](const QString& item) { return item; });
    for (const auto& [typeId, shipped] : backend::Content::Shipped().Packs) {
        // Works on a copy with every slot hidden, the state before anything is revealed.
        BoosterPackTemplate pack = shipped;
        pack.Rewards.emplace(PackRules::SLOT_COUNT, BoosterPackReward{u"Hidden"_s});
        const auto weights = odds.Calculate(typeId, pack);
        ASSERT_TRUE(weights) << typeId.toStdString();
        EXPECT_FALSE(weights->empty()) << typeId.toStdString();
    }

    // And on screen, behind the busy indicator.
    for (BoosterPackContext* pack : Meta().BoosterPacks) {
        // The busy flag must be up as soon as the popup is requested; the texts are looked at
        // after half a second, once it is down again.
        pack->OpenChancesPopup();
        EXPECT_TRUE(Meta().TransactionInProgress);
    }
    Pass(0.5);
    EXPECT_FALSE(Meta().TransactionInProgress);
    for (const BoosterPackContext* pack : Meta().BoosterPacks) {
        EXPECT_TRUE(pack->IsChancesPopupOpen());
        EXPECT_THAT(pack->ChancesText.value().toStdString(), HasSubstr("%")) << pack->BoosterPackTypeId.toStdString();
    }
}

} // namespace
} // namespace wrenfall
