/*
 * Pins the shop's pure rules with fixed inputs and expected outputs: the shipped catalogue, the
 * reward and sale arithmetic, and the text form of a promotion. The cases share no state, so each
 * can run alone.
 */
#include "engine/data/Json.h"
#include "engine/data/Packing.h"
#include "engine/io/Assets.h"
#include "model/shop/Catalogue.h"
#include "model/shop/ItemRules.h"
#include "model/shop/PromoDefinition.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

TEST(Catalogue, AFirstStartSeesTheSameProductsAsTheBackend)
{
    const QString packed = QString::fromLatin1(Assets::LoadText("DefaultInventory").value());
    EXPECT_EQ(UnpackText(packed), ToJsonText(Catalogue::Shipped().StartInventory));

    const CatalogueEntry& sale = Catalogue::Shipped().Entries.At("GemSale");
    EXPECT_EQ(sale.Kind, ProductKind::Promotion);
    EXPECT_EQ(sale.PromotionType, "Sale");
    EXPECT_TRUE(sale.Items);
}

TEST(Catalogue, AMisspeltKindIsNamed)
{
    EXPECT_THAT([] { Catalogue::Parse(R"({"Products":{"Warp":{"Kind":"item"}}})"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("Products.Warp.Kind")));
}

TEST(ItemRules, LoreGrowsWithAllTimeLoreAndSaturates)
{
    // With 3161 the reward is still the plain product, 100 times 10. More all-time lore multiplies
    // it, and a result past the int range is clamped, not wrapped.
    EXPECT_EQ(CalcLoreForReward(100, 10, 3161), 1000);
    EXPECT_EQ(CalcLoreForReward(100, 10, 999'999), 4216);
    EXPECT_EQ(CalcLoreForReward(50, 12, 9999), 766);
    EXPECT_EQ(CalcLoreForReward(5000, 200, 1'000'000'000'000'000), std::numeric_limits<int>::max());
}

TEST(ItemRules, ASaleIsReckonedInWholeNumbersAndRoundsUp)
{
    struct Case {
        int Base;
        int Percent;
        int Price;
        double Reward;
    };
    // Fractions go up: 25 percent of 10 is 2.5, so the price is 3 and the reward 10 + 3 = 13. Zero
    // percent charges the full 100 and adds nothing.
    for (const auto [base, percent, price, reward] :
         {Case{100, 10, 10, 110}, Case{100, 80, 80, 180}, Case{99, 50, 50, 149}, Case{10, 25, 3, 13},
          Case{20, 115, 23, 43}, Case{5, 140, 7, 12}, Case{100, 0, 100, 100}}) {
        EXPECT_EQ(CalcSalePrice(base, percent), price) << base << " paying " << percent << "%";
        EXPECT_EQ(CalcSaleReward(base, percent), reward) << base << " plus " << percent << "%";
    }
}

TEST(PromoDefinition, ReadsMinutesOrSecondsAndRefusesTheRest)
{
    // Small times are minutes, so 20.5 becomes 1230 seconds. The last field must be a number but
    // is not printed.
    EXPECT_EQ(PromoDefinition::Parse("10-20.5-Fair-4")->ToString(), "600-1230-Fair");
    EXPECT_EQ(PromoDefinition::Parse("1800000000-1800003600-A&B c-9")->ToString(), "1800000000-1800003600-A%26B%20c");
    for (const char* text : {"", "1-2-Fair", "1-2-Fair-2-8", "-1-2-Fair-8", "x-2-Fair-8", "1-inf-Fair-8", "1-2-Fair-y"})
        EXPECT_FALSE(PromoDefinition::Parse(text)) << text;
}

} // namespace
} // namespace wrenfall
