/*
 * Bundles number settings and passes them to `LocaHelper::AsExponentialString`, with money as the
 * default.
 */
#pragma once

#include "loca/LocaHelper.h"

namespace wrenfall {

/// The number styles that a layout can ask for.
struct MoneyStringFormatter {
    bool IsMoney = true;
    bool ForcePercent = false;
    // The opposite of `NumberStyle::Round`: 1,290,000 reads "$1.2E6" with it and "$1.3E6" without.
    bool Floor = false;
    int Digits = 1;
    int MaxParts = 2;

    QString Value(double number) const
    {
        return LocaHelper::AsExponentialString(number,
                                               {.IsMoney = IsMoney,
                                                .ForcePercent = ForcePercent,
                                                .MaxParts = MaxParts,
                                                .Digits = Digits,
                                                .Round = !Floor});
    }
};

} // namespace wrenfall
