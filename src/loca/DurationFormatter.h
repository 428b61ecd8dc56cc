#pragma once

#include "engine/Text.h"

namespace wrenfall {

/// Writes a countdown, such as "1d 01h" or "01h 05s".
struct DurationFormatter {
    /// How many units show at most; one whose count is 0 is skipped and does not count.
    int TimeUnits = 2;
    QString DaysSymbol = u"d"_s;
    QString HoursSymbol = u"h"_s;
    QString MinutesSymbol = u"m"_s;
    QString SecondsSymbol = u"s"_s;

    /// Empty below one second.
    QString Value(double seconds) const;
};

} // namespace wrenfall
