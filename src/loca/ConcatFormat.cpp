/*
 * Expands placeholders in one pass from left to right, appending straight to the caller's text.
 * ConcatFormat cuts out a placeholder, ReadPicture turns what follows the digit into a Picture,
 * and the Append overload for the argument's type writes the value; both number overloads end in
 * AppendDigits. Text that forms no valid placeholder is copied one character at a time.
 */
#include "loca/ConcatFormat.h"

#include "engine/Numbers.h"
#include "loca/LocaHelper.h"

#include <array>
#include <charconv>

namespace wrenfall {
namespace {

struct Picture {
    qsizetype MinDigits = 0;
    int Decimals = 5;
    bool IsHex = false;
};

qsizetype LeadingZeros(QStringView text)
{
    return std::ranges::find_if(text, [](QChar c) { return c != u'0'; }) - text.begin();
}

/// From what stands between the argument's digit and the closing brace.
Picture ReadPicture(QStringView text)
{
    Picture picture;
    if (!text.startsWith(u':'))
        return picture;
    // ":00" gives 2 digits, ":0.00" gives 1 digit and 2 decimals, ":X4" gives 4 hexadecimal
    // digits.
    picture.MinDigits = LeadingZeros(text.sliced(1));
    const QStringView rest = text.sliced(1 + picture.MinDigits);
    if (rest.startsWith(u'X')) {
        picture.IsHex = true;
        if (rest.size() > 1 && rest[1].isDigit())
            picture.MinDigits = rest[1].digitValue();
    } else if (rest.startsWith(u'.')) {
        // At most 9 decimals, so the longest float, with a sign and 39 digits before the point,
        // takes 50 characters and fits the 64 in Append.
        picture.Decimals = static_cast<int>(std::min<qsizetype>(LeadingZeros(rest.sliced(1)), 9));
    }
    return picture;
}

void AppendDigits(QString& builder, QLatin1StringView number, qsizetype minDigits)
{
    // The sign goes first so that the zeros follow it: -5 with 2 digits becomes -05. Digits after
    // the point do not count towards the minimum.
    if (number.startsWith('-')) {
        builder += u'-';
        number = number.sliced(1);
    }
    const qsizetype point = number.indexOf('.');
    for (qsizetype digits = point < 0 ? number.size() : point; digits < minDigits; ++digits)
        builder += u'0';
    for (const char digit : number) {
        if (digit == '.')
            builder += LocaHelper::Culture().decimalPoint();
        else
            builder += QChar::fromLatin1(digit).toUpper();
    }
}

void Append(QString& builder, int value, const Picture& picture)
{
    char digits[16];
    const char* end = std::to_chars(digits, std::end(digits), value, picture.IsHex ? 16 : 10).ptr;
    AppendDigits(builder, {digits, end}, picture.MinDigits);
}

void Append(QString& builder, float value, const Picture& picture)
{
    if (picture.IsHex)
        return Append(builder, Saturate(value), picture);
    char digits[64];
    const char* end = std::to_chars(digits, std::end(digits), value, std::chars_format::fixed, picture.Decimals).ptr;
    AppendDigits(builder, {digits, end}, picture.MinDigits);
}

void Append(QString& builder, const QString& text, const Picture&) { builder += text; }

} // namespace

void ConcatFormat(QString& builder, QStringView format, const FormatArgument& a, const FormatArgument& b,
                  const FormatArgument& c, const FormatArgument& d)
{
    const std::array arguments{&a, &b, &c, &d};
    while (!format.isEmpty()) {
        const qsizetype close = format.startsWith(u'{') ? format.indexOf(u'}') : -1;
        // The test for more than 1 rules out "{}" and a missing brace. A character that is no
        // digit gives -1, and 4 to 9 fail the next test, so "{7}" stays as text.
        const int index = close > 1 ? format[1].digitValue() : -1;
        if (index >= 0 && index < std::ssize(arguments)) {
            // For "{0:00}" the brace is at 5 and the picture text is ":00", so 7 is written as 07.
            const Picture picture = ReadPicture(format.sliced(2, close - 2));
            std::visit([&](const auto& value) { Append(builder, value, picture); }, *arguments[index]);
            format = format.sliced(close + 1);
        } else {
            builder += format.front();
            format = format.sliced(format.startsWith(u"{{") ? 2 : 1);
        }
    }
}

} // namespace wrenfall
