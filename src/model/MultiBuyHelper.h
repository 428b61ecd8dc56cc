#pragma once

#include <Qt>

/// Prices several levels at once of anything whose price grows geometrically: factories, scientists, vendors and
/// blueprints.
namespace wrenfall::MultiBuyHelper {

enum class BuyMode { Single = 1, Ten = 10, Fifty = 50, Max = -1 };

struct Purchase {
    int Amount = 0;
    double Price = 0;
};

/// The whole-number price of the one level that is bought at `level`.
double CalcPriceForLevelUp(double constructionPrice, double costIncreaseFactor, int level);
double CalcPrice(int amount, double constructionPrice, double costIncreaseFactor, int level);
/// As many levels as `maxMoney` pays for, but at least one.
Purchase CalcMaxUpgrade(double constructionPrice, double costIncreaseFactor, int level, double maxMoney);
/// Only `Max` looks at the money.
Purchase AmountAndPriceForBuyMode(BuyMode buyMode, double constructionPrice, double costIncreaseFactor, int level,
                                  double maxMoney);

/// Takes the keys that are held in this frame. Like `GetBuyModeFromKeys`, for the main thread only.
void Update(Qt::KeyboardModifiers heldKeys);
BuyMode GetBuyModeFromKeys();

} // namespace wrenfall::MultiBuyHelper
