/*
 * Spells floating-point numbers in the C locale with the fewest digits that read back to the same
 * value, and fills numbered placeholders in one left-to-right pass.
 */
#include "engine/Text.h"

#include <charconv>

namespace wrenfall {
namespace {

template <std::floating_point T>
QString ShortestText(T value)
{
    char digits[40];
    // From 0.0001 up to, but without, 1e15 the digits are written out; a NaN fails both
    // comparisons and takes the scientific branch.
    const bool isEverydaySize = value == 0 || (std::abs(value) >= T(1e-4) && std::abs(value) < T(1e15));
    const auto style = isEverydaySize ? std::chars_format::fixed : std::chars_format::scientific;
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value, style).ptr;
    return QString::fromLatin1(digits, end - digits);
}

} // namespace

QString ToText(float value) { return ShortestText(value); }

QString ToText(double value) { return ShortestText(value); }

QString FillPlaceholders(QStringView pattern, std::span<const QString> arguments)
{
    QString result = u""_s;
    result.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // `{x}` gives the digit value -1 and `{7}` with two arguments is out of range, so both are
        // copied as plain text.
        const bool isBraced = pattern[i] == u'{' && i + 2 < pattern.size() && pattern[i + 2] == u'}';
        const int index = isBraced ? pattern[i + 1].digitValue() : -1;
        if (index >= 0 && index < std::ssize(arguments)) {
            result += arguments[index];
            i += 2;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

} // namespace wrenfall
