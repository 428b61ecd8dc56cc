/*
 * Writes a small number as its tens in "X" followed by a looked-up numeral for the last digit.
 */
#include "loca/RomanNumber.h"

#include <array>

namespace wrenfall {

QString RomanNumber(int number)
{
    static const std::array<const char16_t*, 10> ONES = {u"",  u"I",  u"II",  u"III",  u"IV",
                                                         u"V", u"VI", u"VII", u"VIII", u"IX"};
    if (number < 1 || number > 20)
        return QString::number(number);
    // 14 gives "X" and "IV"; 20 gives "XX" and the empty entry 0.
    return QString(number / 10, u'X') + QString::fromUtf16(ONES[static_cast<std::size_t>(number % 10)]);
}

} // namespace wrenfall
