/*
 * Tests booster packs from two sides. The Packs fixture opens and discards them through the client
 * and checks what is paid and gained. The PackDraws tests call the server's drawing function
 * directly, thousands of times, and hold the results against the pack rules and the odds that the
 * game shows. Their random generators have fixed seeds, so a run can be repeated with the same
 * draws.
 */
#include "backend/BackendTest.h"

#include "backend/Content.h"
#include "backend/game/PackOpening.h"
#include "model/economy/PackOdds.h"
#include "model/economy/PackRules.h"
#include "model/shop/Catalogue.h"

namespace wrenfall {
namespace {

using namespace testing;

class Packs : public BackendTest {
protected:
    const QString type = u"BoosterPack1"_s;

    // Looks the pack up on every call, so its id is the current one even after a discard.
    bool Open(int index, bool withGems, const QString& sale = {})
    {
        return Call(
            [&](auto done) { Meta().OpenBoosterPackReward(Pack(type)->UniqueId, index, withGems, sale, done); });
    }

    bool Discard()
    {
        return Call([&](auto done) { Meta().DiscardBoosterPack(type, done); });
    }

    qsizetype CountSlots(auto test) const { return std::ranges::count_if(Pack(type)->Rewards.value(), test); }
};

TEST_F(Packs, SlotsOpenForTokensOrGemsAndADiscardShowsTheRest)
{
    PlayAs({.Gems = 3, .Items = {{u"TokenApprentice"_s, 10}}, .Deal = u"BlueprintSale"_s});
    const int blueprints = Meta().GetBlueprintsCount();
    // A closed slot carries no value, so the client cannot tell what lies in it.
    EXPECT_EQ(CountSlots([](const auto& slot) { return slot.IsHidden() && slot.Value.isEmpty(); }), 9);

    ASSERT_TRUE(Open(4, false));
    ASSERT_TRUE(Open(0, true, u"BlueprintSale"_s));
    EXPECT_EQ(Gems(), 0);
    // Counts the blueprints among the two opened slots, since which rewards they hold is random.
    EXPECT_EQ(Meta().GetBlueprintsCount(), blueprints + CountSlots(&BoosterPackReward::IsBlueprint));

    const int owned = Meta().GetBlueprintsCount();
    ASSERT_TRUE(Discard());
    // Two of the nine slots were opened, which leaves seven to be shown. Showing them adds nothing
    // to what the player owns.
    EXPECT_EQ(CountSlots(&BoosterPackReward::Discarded), 7);
    EXPECT_EQ(Meta().GetBlueprintsCount(), owned);

    // The second discard brings a fresh pack. One of the ten tokens was spent above, so the nine
    // left open its nine slots and none remains.
    ASSERT_TRUE(Discard());
    ASSERT_TRUE(Open(PackRules::OPEN_ALL, false));
    EXPECT_EQ(CountSlots(&BoosterPackReward::IsHidden), 0);
    EXPECT_EQ(Pack(type)->Tokens, 0);
    ExpectAgreement();
}

TEST_F(Packs, NoneOpensWithoutRoomForBlueprints)
{
    PlayAs({.Gems = 100, .Blueprints = {{u"Wood"_s, 1, 1, 249}}});
    EXPECT_FALSE(Open(0, true));
    // The same call is refused before this purchase and granted after it, so it was room that was
    // lacking.
    ASSERT_TRUE(Buy(u"BlueprintCapacity0"_s));
    EXPECT_TRUE(Open(0, true));
}

TEST(PackDraws, KeepTheRulesAndTheOddsAndReachEveryRareProduct)
{
    constexpr int draws = 1000;
    const auto& content = backend::Content::Shipped();
    Random random(1);
    // Starts with every optional product and strikes out each one drawn; whatever is left at the
    // end can be had from no pack.
    QStringList missing = content.ProductNames([](const auto& product) { return product.Optional; });

    for (const auto& [typeId, pack] : content.Packs) {
        SCOPED_TRACE(typeId.toStdString());
        int items = 0;
        int guaranteedInFirstSlot = 0;
        for (int draw = 0; draw < draws; ++draw) {
            const auto drawn = backend::DrawSlots(typeId, random);
            ASSERT_EQ(drawn.size(), PackRules::SLOT_COUNT);
            const auto carries = [&](const BoosterPackRule& rule, const BoosterPackReward& slot) {
                return slot.IsBlueprint() && content.Product(slot.Value).Tags.contains(rule.Tag);
            };
            // At least the promised amount, since the free slots may bring further blueprints with
            // the same tag.
            for (const BoosterPackRule& rule : pack.Rules)
                ASSERT_GE(std::ranges::count_if(drawn, std::bind_front(carries, rule)), rule.Amount);
            guaranteedInFirstSlot += carries(pack.Rules.front(), drawn.front());
            for (const BoosterPackReward& slot : drawn) {
                missing.removeOne(slot.Value);
                items += Catalogue::Shipped().Entries.Contains(slot.Value);
            }
        }
        EXPECT_NEAR(items, draws * PackRules::ItemChance(pack.Rules), 40);
        // If the guaranteed blueprint always lay in front, this would count all 1000 draws. It
        // must stay between 66 and 500.
        EXPECT_THAT(guaranteedInFirstSlot, AllOf(Gt(draws / 15), Lt(draws / 2))) << "no slot tells what it holds";
    }
    EXPECT_THAT(missing, IsEmpty());
}

TEST(PackDraws, FillTheSlotsAsOftenAsTheOddsOnScreenSay)
{
    constexpr int packs = 4000;
    constexpr double slotCount = packs * PackRules::SLOT_COUNT;
    // The core workshop's factories, as the game loads them.
    std::vector<FactoryTemplate> products = backend::Content::Shipped().Products;
    // Points into products, which must therefore not grow or move while the odds are in use.
    std::vector<const FactoryTemplate*> factories;
    for (FactoryTemplate& product : products) {
        product.Name = product.ProductType;
        factories.push_back(&product);
    }
    // Item names are passed through unchanged, so that the labels match the keys built from the
    // drawn slots below.
    const PackOdds odds(factories, [](const QString& item) { return item; });
    Random random(7);

    for (const auto& [typeId, shipped] : backend::Content::Shipped().Packs) {
        SCOPED_TRACE(typeId.toStdString());
        // A copy with every slot hidden, so that the odds are those of an unopened pack.
        BoosterPackTemplate sealed = shipped;
        sealed.Rewards.emplace(PackRules::SLOT_COUNT, BoosterPackReward{u"Hidden"_s});
        const std::optional<PackOdds::Weights> shown = odds.Calculate(typeId, sealed);
        ASSERT_TRUE(shown);

        std::map<QString, int> drawn;
        for (int pack = 0; pack < packs; ++pack) {
            for (const BoosterPackReward& slot : backend::DrawSlots(typeId, random))
                ++drawn[slot.IsBlueprint() ? slot.Value : Format(u"{0}x {1}", slot.Amount, slot.Value)];
        }

        double total = 0;
        for (const auto& [label, weight] : *shown)
            total += weight;
        for (const auto& [label, weight] : *shown) {
            const double chance = weight / total;
            // Four standard deviations, and the few tenths of a percent by which the guaranteed slots outweigh the
            // estimate: the screen lets an item take a guaranteed slot's place as well as a free one's.
            const double margin = 4 * std::sqrt(chance * (1 - chance) / slotCount) + 0.02 * chance;
            // For a chance of 0.1 over 36000 slots the margin is about 0.0063 plus 0.002. A label
            // that was never drawn reads as 0 here and is held to the same margin.
            EXPECT_NEAR(drawn[label] / slotCount, chance, margin) << label.toStdString();
            // Striking out what was shown leaves the rewards that the odds do not mention.
            drawn.erase(label);
        }
        EXPECT_THAT(drawn, IsEmpty()) << "drawn, and never shown";
    }
}

} // namespace
} // namespace wrenfall
