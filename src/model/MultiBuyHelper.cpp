/*
 * Prices one or several levels of a factory, where each level costs a fixed factor more than the
 * last. AmountAndPriceForBuyMode either sums a fixed number of levels or lets CalcMaxUpgrade add
 * levels while the money lasts. The mode chosen by held keys is shared state that Update sets and
 * GetBuyModeFromKeys reads.
 */
#include "model/MultiBuyHelper.h"

#include "engine/Numbers.h"

namespace wrenfall::MultiBuyHelper {
namespace {

// Only free levels get this far: at 7 % a level, any other price outgrows a double sooner.
constexpr int MAX_LEVELS_AT_ONCE = 20'000;

BuyMode keyboardMode = BuyMode::Single;

} // namespace

double CalcPriceForLevelUp(double constructionPrice, double costIncreaseFactor, int level)
{
    // Each level is rounded by itself, so a sum over many levels equals buying them singly.
    return RoundHalfEven(std::pow(costIncreaseFactor, level) * constructionPrice);
}

double CalcPrice(int amount, double constructionPrice, double costIncreaseFactor, int level)
{
    double sum = 0;
    for (int i = 0; i < amount; ++i)
        sum += CalcPriceForLevelUp(constructionPrice, costIncreaseFactor, SaturatingSum(level, i));
    return sum;
}

Purchase CalcMaxUpgrade(double constructionPrice, double costIncreaseFactor, int level, double maxMoney)
{
    // The first level is included even when it costs more than maxMoney, so the caller still has
    // to check the price.
    Purchase purchase{1, CalcPriceForLevelUp(constructionPrice, costIncreaseFactor, level)};
    while (purchase.Amount < MAX_LEVELS_AT_ONCE) {
        const int nextLevel = SaturatingSum(level, purchase.Amount);
        const double sum = purchase.Price + CalcPriceForLevelUp(constructionPrice, costIncreaseFactor, nextLevel);
        // With price 10, factor 2, level 0 and 35 money, 10 + 20 fits and another 40 does not: two
        // levels for 30. The negated comparison also stops at NaN.
        if (!std::isfinite(sum) || !(sum <= maxMoney))
            break;
        purchase = {purchase.Amount + 1, sum};
    }
    return purchase;
}

Purchase AmountAndPriceForBuyMode(BuyMode buyMode, double constructionPrice, double costIncreaseFactor, int level,
                                  double maxMoney)
{
    if (buyMode == BuyMode::Max)
        return CalcMaxUpgrade(constructionPrice, costIncreaseFactor, level, maxMoney);
    // The value of a mode other than Max is its number of levels.
    const int amount = static_cast<int>(buyMode);
    return {amount, CalcPrice(amount, constructionPrice, costIncreaseFactor, level)};
}

void Update(Qt::KeyboardModifiers heldKeys)
{
    const bool command = heldKeys.testAnyFlags(Qt::ControlModifier | Qt::MetaModifier);
    if (heldKeys.testFlag(Qt::ShiftModifier))
        keyboardMode = command ? BuyMode::Max : BuyMode::Ten;
    else
        keyboardMode = command ? BuyMode::Fifty : BuyMode::Single;
}

BuyMode GetBuyModeFromKeys() { return keyboardMode; }

} // namespace wrenfall::MultiBuyHelper
