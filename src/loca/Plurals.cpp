/*
 * Picks the plural form that a phrase needs for its count. `FillPhrase` first lets `Choose`
 * resolve each choice, then fills the placeholders. For a choice, `CountIn` reads the number back
 * out of the formatted argument and `FormOf` maps it to a form by the language's rule.
 */
#include "loca/Plurals.h"

#include "engine/Text.h"
#include "loca/LocaHelper.h"
#include "loca/Localization.h"

#include <cmath>
#include <limits>

namespace wrenfall::Plurals {
namespace {

enum class Rule { OneOther, ZeroOneOther, Slavic };

// Expects the upper-case codes of `languageToISO`; a lower-case "ru" would fall to the default
// rule.
Rule RuleOf(const QString& code)
{
    if (code == u"RU")
        return Rule::Slavic;
    if (code == u"FR" || code == u"PT")
        return Rule::ZeroOneOther;
    return Rule::OneOther;
}

bool IsSeparator(QChar c) { return c == u',' || c == u'.' || c == u' ' || c == u'\u00a0' || c == u'\u202f'; }

/// A run of digits and separators. A separator before exactly three digits groups them, unless it is the current
/// language's decimal point; any other separator is a decimal point, so "1.5" reads alike in every language.
double NumberIn(QStringView run)
{
    const QChar point = LocaHelper::Culture().decimalPoint().front();
    QString plain;
    for (qsizetype i = 0; i < run.size(); ++i) {
        if (run[i].isDigit()) {
            plain += run[i];
            continue;
        }
        // Digits directly after the separator decide its role: "1,234" in English has three and
        // reads 1234, while "1.5" has one and reads 1.5. In English "1.234" stays 1.234, because
        // there the point is the decimal sign.
        qsizetype digits = 0;
        while (i + 1 + digits < run.size() && run[i + 1 + digits].isDigit())
            ++digits;
        if ((digits != 3 || run[i] == point) && !plain.contains(u'.'))
            plain += u'.';
    }
    return plain.toDouble();
}

} // namespace

int FormCount(const QString& code) { return RuleOf(code) == Rule::Slavic ? 3 : 2; }

int FormOf(const QString& code, double count)
{
    // `CountIn` returns infinity for a text without digits, which lands here on the last form.
    if (!std::isfinite(count))
        return FormCount(code) - 1;
    // The sign is ignored, so -1 takes the same form as 1.
    const double whole = std::floor(std::abs(count));
    const bool isWhole = whole == std::abs(count);
    switch (RuleOf(code)) {
    case Rule::OneOther: return isWhole && whole == 1 ? 0 : 1;
    case Rule::ZeroOneOther: return whole < 2 ? 0 : 1;
    case Rule::Slavic: {
        if (!isWhole)
            return 1;
        // Remainders are taken as doubles because counts such as 1E30 fit no integer type. 21
        // gives form 0 and 22 form 1, while 11 and 112 give form 2.
        const double ten = std::fmod(whole, 10);
        const double hundred = std::fmod(whole, 100);
        if (ten == 1 && hundred != 11)
            return 0;
        return ten >= 2 && ten <= 4 && (hundred < 12 || hundred > 14) ? 1 : 2;
    }
    }
    return 1;
}

double CountIn(QStringView argument)
{
    qsizetype start = 0;
    // Skips whatever stands before the number, such as "$", "x" or "+".
    while (start < argument.size() && !argument[start].isDigit())
        ++start;
    if (start == argument.size())
        return std::numeric_limits<double>::infinity();
    qsizetype end = start;
    // A separator belongs to the number only if a digit follows, so the full stop in "5." is left
    // out.
    while (end < argument.size()
           && (argument[end].isDigit()
               || (IsSeparator(argument[end]) && end + 1 < argument.size() && argument[end + 1].isDigit())))
        ++end;
    double count = NumberIn(argument.sliced(start, end - start));
    // 12.3E6: the exponent of a large number.
    if (end + 1 < argument.size() && argument[end] == u'E' && argument[end + 1].isDigit()) {
        int exponent = 0;
        // The limit keeps `exponent` from overflowing; at 1000 the power is already infinite.
        for (qsizetype i = end + 1; i < argument.size() && argument[i].isDigit() && exponent < 1000; ++i)
            exponent = exponent * 10 + argument[i].digitValue();
        count *= std::pow(10.0, exponent);
    }
    return count;
}

QString Choose(QStringView pattern, std::span<const QString> arguments, const QString& code)
{
    QString result;
    result.reserve(pattern.size());
    qsizetype i = 0;
    while (i < pattern.size()) {
        // Only a single digit followed by a bar opens a choice. In "{0} {0|gem|gems}" the first
        // "{0}" is copied unchanged, and an argument of "1" in English yields "{0} gem".
        const bool opens =
            pattern[i] == u'{' && i + 2 < pattern.size() && pattern[i + 1].isDigit() && pattern[i + 2] == u'|';
        const int index = opens ? pattern[i + 1].digitValue() : -1;
        // A form may hold placeholders of its own ("{0|is {0} gem|are {0} gems}"): the choice ends at the brace
        // that closes it, and only its own bars part its forms.
        QList<QStringView> forms;
        qsizetype close = -1;
        if (opens) {
            int depth = 0;
            qsizetype formStart = i + 3;
            for (qsizetype j = formStart; j < pattern.size() && close < 0; ++j) {
                if (pattern[j] == u'{') {
                    ++depth;
                } else if (pattern[j] == u'}' && depth > 0) {
                    --depth;
                } else if (depth == 0 && (pattern[j] == u'|' || pattern[j] == u'}')) {
                    forms.append(pattern.sliced(formStart, j - formStart));
                    formStart = j + 1;
                    if (pattern[j] == u'}')
                        close = j;
                }
            }
        }
        // An unclosed choice, or one whose argument is missing, is copied character by character
        // as plain text.
        if (close < 0 || index >= std::ssize(arguments)) {
            result += pattern[i++];
            continue;
        }
        const int form = FormOf(code, CountIn(arguments[index]));
        // The form is added without being scanned again; its own placeholders are left for
        // `FillPlaceholders`.
        result += forms[std::min<qsizetype>(form, forms.size() - 1)];
        i = close + 1;
    }
    return result;
}

} // namespace wrenfall::Plurals

namespace wrenfall {

QString FillPhrase(QStringView pattern, std::span<const QString> arguments)
{
    if (!pattern.contains(u'|'))
        return FillPlaceholders(pattern, arguments);
    const QString language = Localization::Instance ? Localization::Instance->CurrentLanguage() : QString();
    // Choices come first because filling in would replace the markers they are read from, and a
    // bar inside an argument could then be taken for part of a choice.
    return FillPlaceholders(Plurals::Choose(pattern, arguments, LocaHelper::languageToISO(language)), arguments);
}

} // namespace wrenfall
