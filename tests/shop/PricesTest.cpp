/*
 * Checks how store prices are formatted and subtracted. The fixture is itself the store: it keeps
 * the provider's callback, so a test can deliver prices when it likes and as often as it likes.
 */
#include "ShopTest.h"
#include "shop/prices/MobileIAPProvider.h"

namespace wrenfall {
namespace {

class PricesTest : public ShopTest, public StoreService {
protected:
    PricesTest() { Install({.Products = {{"Small", {.GoogleSKU = "s"}}, {"Large", {.GoogleSKU = "l"}}}}); }

    void RequestProducts(std::function<void(Products)> onDelivered) override { deliver = std::move(onDelivered); }

    std::function<void(Products)> deliver;
    MobileIAPProvider prices{*this};
};

TEST_F(PricesTest, CentsAreRaisedInTheStoresOwnFormat)
{
    EXPECT_EQ(prices.GetAsRealMoneyString("Small"), std::pair(u"ERROR"_s, false));

    // Two digits after the last separator are cents and are raised, or dropped when they are 00.
    // Three digits are a thousands group, so 1 234 and ¥1,200 stay whole.
    const std::pair<QString, QString> cases[] = {{"$4.99", "$4<sup><size=+4>99</size></sup>"},
                                                 {"4,05 €", "4<sup><size=+4>05</size></sup> €"},
                                                 {"€4.00", "€4"},
                                                 {"1 234", "1 234"},
                                                 {"¥1,200", "¥1,200"}};
    for (const auto& [text, shown] : cases) {
        deliver({{"s", {text}}});
        EXPECT_EQ(prices.GetAsRealMoneyString("Small"), std::pair(shown, true));
    }
}

TEST_F(PricesTest, ADifferenceIsExactToTheCent)
{
    // The last value is the price in millionths: 50'090'000 - 49'990'000 = 100'000, which is $0.1
    // without a floating-point remainder.
    deliver({{"s", {"$49.99", "", 49'990'000}}, {"l", {"$50.09", "", 50'090'000}}});
    EXPECT_EQ(prices.GetAsRealMoneyDiffString("Small", "Large"), "$0.1");
    deliver({{"s", {"1,99 €", "", 1'990'000}}, {"l", {"4,99 €", "", 4'990'000}}});
    EXPECT_EQ(prices.GetAsRealMoneyDiffString("Small", "Large"), "3 €");
    EXPECT_EQ(prices.GetAsRealMoneyDiffString("Small", "Unknown"), "ERROR");
}

} // namespace
} // namespace wrenfall
