/*
 * Sums the geometric series of step costs in closed form, and inverts it to get the rate, so
 * neither direction loops over the steps.
 */
#include "model/LoreConversion.h"

#include "engine/Numbers.h"

#include <algorithm>

namespace wrenfall::LoreConversion {

qint64 PotentialRate(qint64 alltimeLore)
{
    const auto lore = static_cast<double>(std::max<qint64>(alltimeLore, 0));
    // For 2500 lore the growth is 1.375, which is 2.28 steps of 1.15, so the rate is 12.
    const double growth = lore * (CONVERSION_BASE_FACTOR - 1) / CONVERSION_BASE_VALUE + 1;
    return Saturate<qint64>(std::floor(std::log(growth) / std::log(CONVERSION_BASE_FACTOR))) + STARTING_RATE;
}

qint64 LoreNeededForNextRate(qint64 alltimeLore)
{
    // At rate 12 this asks for three steps: 1000 + 1150 + 1322.5, rounded up to 3473.
    const auto steps = static_cast<double>(PotentialRate(alltimeLore) - STARTING_RATE + 1);
    const double sum = (1 - std::pow(CONVERSION_BASE_FACTOR, steps)) * CONVERSION_BASE_VALUE;
    return Saturate<qint64>(std::ceil(sum / (1 - CONVERSION_BASE_FACTOR)));
}

int BonusLore(int upgradeLevel, const QString& promotedProduct, int promotedMulti)
{
    return promotedProduct.contains(u"BonusLore") ? std::max(upgradeLevel, promotedMulti) : upgradeLevel;
}

} // namespace wrenfall::LoreConversion
