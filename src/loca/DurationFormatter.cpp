/*
 * Writes a duration as its largest non-zero units, at most TimeUnits of them.
 */
#include "loca/DurationFormatter.h"

#include "engine/Numbers.h"

namespace wrenfall {

QString DurationFormatter::Value(double seconds) const
{
    struct Unit {
        double Seconds;
        const QString& Symbol;
        int MinDigits;
    };
    const Unit units[]{{86400, DaysSymbol, 1}, {3600, HoursSymbol, 2}, {60, MinutesSymbol, 2}, {1, SecondsSymbol, 2}};

    QStringList parts;
    for (const Unit& unit : units) {
        const int count = Saturate(seconds / unit.Seconds);
        // Zero units are left out and use up none of TimeUnits: with 2, 86405 s gives 1 day and 05
        // seconds, while 0 s gives an empty text.
        if (parts.size() < TimeUnits && count >= 1) {
            parts << ToText(count).rightJustified(unit.MinDigits, u'0') + unit.Symbol;
            seconds = std::fmod(seconds, unit.Seconds);
        }
    }
    return parts.join(u' ').trimmed();
}

} // namespace wrenfall
