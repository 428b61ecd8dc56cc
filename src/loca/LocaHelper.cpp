/*
 * Turns numbers and times into text for the player and maps languages to codes. A large number
 * goes through `Shorten`, which decides whether it is too long and splits it into a mantissa and a
 * power of 1000; `AsGroupedString` writes the digits, and the callers add the currency sign,
 * exponent or name. Separators come from one cached culture, built from the current language on
 * first use, so it has to be reset whenever the language changes.
 */
#include "loca/LocaHelper.h"

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "loca/LocaSetup.h"
#include "loca/Localization.h"

namespace wrenfall::LocaHelper {
namespace {

// Empty until `Culture` needs it. The reference that `Culture` returns points in here, so it must
// not be kept across `ResetCulture`.
std::optional<QLocale> culture;

/// As the tracking services know them; BY, IW, IN and SH are not today's ISO codes.
constexpr std::pair<QLocale::Language, const char*> SYSTEM_LANGUAGES[]{
    {QLocale::Afrikaans, "AF"},
    {QLocale::Arabic, "AR"},
    {QLocale::Basque, "EU"},
    {QLocale::Belarusian, "BY"},
    {QLocale::Bulgarian, "BG"},
    {QLocale::Catalan, "CA"},
    {QLocale::Chinese, "ZH"},
    {QLocale::Czech, "CS"},
    {QLocale::Danish, "DA"},
    {QLocale::Dutch, "NL"},
    {QLocale::English, "EN"},
    {QLocale::Estonian, "ET"},
    {QLocale::Faroese, "FO"},
    {QLocale::Finnish, "FI"},
    {QLocale::French, "FR"},
    {QLocale::German, "DE"},
    {QLocale::Greek, "EL"},
    {QLocale::Hebrew, "IW"},
    {QLocale::Hungarian, "HU"},
    {QLocale::Icelandic, "IS"},
    {QLocale::Indonesian, "IN"},
    {QLocale::Italian, "IT"},
    {QLocale::Japanese, "JA"},
    {QLocale::Korean, "KO"},
    {QLocale::Latvian, "LV"},
    {QLocale::Lithuanian, "LT"},
    {QLocale::NorwegianBokmal, "NO"},
    {QLocale::NorwegianNynorsk, "NO"},
    {QLocale::Polish, "PL"},
    {QLocale::Portuguese, "PT"},
    {QLocale::Romanian, "RO"},
    {QLocale::Russian, "RU"},
    {QLocale::Serbian, "SH"},
    {QLocale::Croatian, "SH"},
    {QLocale::Slovak, "SK"},
    {QLocale::Slovenian, "SL"},
    {QLocale::Spanish, "ES"},
    {QLocale::Swedish, "SV"},
    {QLocale::Thai, "TH"},
    {QLocale::Turkish, "TR"},
    {QLocale::Ukrainian, "UK"},
    {QLocale::Vietnamese, "VI"},
};

/// The phrases "Exponent6" to "Exponent60" name the first powers; the others are put together from Latin.
constexpr int BIG_NUMBER_LOCA_COUNT = 19;
// Indexed by unit - 1. "se", "septe" and "nove" are stems that `LinkingLetter` may complete, as in
// "septemvigintillion" for 27.
constexpr std::array BIG_NUMBER_UNITS{"un", "duo", "tre", "quattuor", "quinqua", "se", "septe", "octo", "nove"};
constexpr std::array BIG_NUMBER_TENS{
    "deci",           "vigintillion",     "trigintillion",  "quadragintillion", "quinquagintillion",
    "sexagintillion", "septuagintillion", "octogintillion", "nonagintillion"};

// Picks the letter between unit and tens by the tens that follow: 23 gives "tresvigintillion", 86
// "sexoctogintillion" and 37 "septentrigintillion", while 97 takes none. A unit of 0 matches no
// case and gets no letter.
const char* LinkingLetter(int unit, int tens)
{
    if (unit == 3 || unit == 6) {
        if (tens == 8)
            return unit == 3 ? "s" : "x";
        return tens <= 5 ? "s" : "";
    }
    if ((unit == 7 || unit == 9) && tens != 9)
        return tens == 2 || tens == 8 ? "m" : "n";
    return "";
}

bool IsNearlyWhole(double value, double tolerance) { return std::abs(value - RoundHalfEven(value)) < tolerance; }

/// A number too long to write out: its leading digits, times 1000^Thousands.
struct Shortened {
    QString Digits;
    int Thousands;
};

// Gives nothing for a value short enough to write out, and also for zero, negative, infinite and
// NaN values, so that the logarithm below only sees positive finite input.
std::optional<Shortened> Shorten(double value, const NumberStyle& style)
{
    if (!std::isfinite(value) || value <= 0)
        return std::nullopt;
    const int groups = Saturate(std::log10(value)) / 3;
    if (groups < style.MaxParts)
        return std::nullopt;

    // `MaxParts` also sets how much stays before the exponent. 48E24 has 8 groups: a limit of 2
    // leaves 48 times 1000^8, a limit of 3 leaves 48,000 times 1000^7.
    const int thousands = groups - style.MaxParts + 2;
    double mantissa = value / std::pow(1000.0, thousands);
    if (!style.Round) {
        // The division may leave 2.9999999999999996 of a 3, which must not be cut down to 2.9.
        constexpr double divisionError = 1 + 4 * std::numeric_limits<double>::epsilon();
        const double places = std::pow(10.0, style.Digits);
        // With one decimal place, 1.29 becomes 12.9, then 12, then 1.2; rounding would have shown
        // 1.3.
        mantissa = std::floor(mantissa * places * divisionError) / places;
    }
    return Shortened{AsGroupedString(mantissa, style.Digits), thousands};
}

QString CurrencySign(const NumberStyle& style) { return style.IsMoney ? u"$"_s : u""_s; }

} // namespace

const QLocale& Culture()
{
    // Without a `Localization` the name is empty, which `languageToISO` turns into "EN".
    if (!culture) {
        const QString language = Localization::Instance ? Localization::Instance->CurrentLanguage() : QString();
        culture.emplace(languageToISO(language).toLower());
    }
    return *culture;
}

void ResetCulture() { culture.reset(); }

QString languageToISO(const QString& language)
{
    // The two lists are matched by position, so an entry added to one needs its partner at the
    // same index in the other. The code comes back in upper case; `Culture` lowers it, while the
    // plural rules compare it as it is.
    for (qsizetype index = 0; index < LocaSetup::LANGUAGES.size(); ++index) {
        if (language.compare(LocaSetup::LANGUAGES[index], Qt::CaseInsensitive) == 0)
            return LocaSetup::SUPPORTED_LANGUAGES[index];
    }
    return u"EN"_s;
}

QString Get2LetterISOCodeFromSystemLanguage(const QLocale& system)
{
    // The result may be a code that the game has no phrases for, such as "JA"; `LocaSetup` settles
    // that.
    const auto entry =
        std::ranges::find(SYSTEM_LANGUAGES, system.language(), [](const auto& row) { return row.first; });
    const QString code = ToText(entry != std::end(SYSTEM_LANGUAGES) ? entry->second : "EN");
    Log::Info(u"Lang: "_s + code);
    return code;
}

QString AsTimeString(double t, bool isInSeconds, bool showMinutes)
{
    // 3725 seconds split into 62 minutes and 5 seconds, then into 1 hour and 2 minutes, giving
    // "1h2min".
    const int count = RoundToInt(t);
    const int seconds = isInSeconds ? count % 60 : 0;
    const int minutes = isInSeconds ? count / 60 : count;
    const int days = minutes / 1440;
    const int hours = minutes % 1440 / 60;

    QString text;
    if (days > 0)
        text += ToText(days) + PhraseOr(u"AbbreviationDays"_s, u"d"_s);
    if (hours > 0)
        text += ToText(hours) + PhraseOr(u"AbbreviationHours"_s, u"h"_s);
    // Minutes are dropped once there are days, unless `showMinutes` asks for them; then they
    // appear even as 0.
    if ((minutes % 60 > 0 && days == 0) || showMinutes)
        text += ToText(minutes % 60) + PhraseOr(u"AbbreviationMinutes"_s, u"min"_s);
    // Seconds count only below an hour, so 3605 gives "1h". The empty check makes zero read "0s"
    // instead of nothing.
    if ((seconds > 0 && minutes < 60) || text.isEmpty())
        text += ToText(seconds) + PhraseOr(u"AbbreviationSeconds"_s, u"s"_s);
    return text;
}

QString AsGroupedString(double value, int decimals)
{
    if (std::isnan(value))
        return u"NaN"_s;
    if (std::isinf(value))
        return value > 0 ? u"∞"_s : u"-∞"_s;
    // Keeps a minus sign off a number whose digits are all 0: -0.04 with one decimal gives 0.4
    // here, which is below a half, and is written "0.0".
    const bool showsAsZero = std::abs(value) * std::pow(10.0, decimals) < 0.5;
    // The culture's separators, grouped here: for a culture that leaves a four-digit number whole, Qt also leaves out
    // the first separator of any number whose leading group has one digit, and wrote a million "1000.000".
    const QLocale& culture = Culture();
    // `QString::number` ignores the locale, so the point searched for next is a plain '.' in any
    // language.
    const QString plain = QString::number(showsAsZero ? 0.0 : std::abs(value), 'f', decimals);
    const qsizetype point = plain.indexOf(u'.');
    const QString whole = point < 0 ? plain : plain.first(point);
    const bool groupsFourDigits = culture.toString(1000).size() > 4;
    QString text = !showsAsZero && value < 0 ? culture.negativeSign() : QString();
    for (qsizetype index = 0; index < whole.size(); ++index) {
        const qsizetype left = whole.size() - index;
        // `left` counts the digits still to write, this one included. In 1234567 it is 6 at the
        // "2" and 3 at the "5", where the separators go; the index check keeps one from leading
        // "123456".
        if (index > 0 && left % 3 == 0 && (whole.size() > 4 || groupsFourDigits))
            text += culture.groupSeparator();
        text += whole[index];
    }
    if (point >= 0)
        text += culture.decimalPoint() + plain.sliced(point + 1);
    return text;
}

QString AsExponentialString(double value, const NumberStyle& style)
{
    // Zero is no fraction and is written "0", not "0%".
    const bool isFraction = value > 0 && value < 1 && !style.IsMoney;
    if (!style.AsMultiplier && (style.ForcePercent || isFraction)) {
        // 0.25 gives "25%" and 0.123 gives "12.30%". A multiplier never takes this path, even with
        // `ForcePercent`: 0.5 becomes "x0.50".
        const double percent = value * 100;
        return AsGroupedString(percent, IsNearlyWhole(percent, 0.1) ? 0 : 2) + u'%';
    }

    const QString prefix = CurrencySign(style) + (style.AsMultiplier ? u"x"_s : u""_s);
    if (const auto shortened = Shorten(value, style))
        return prefix + shortened->Digits + u'E' + ToText(3 * shortened->Thousands);
    if (style.AsMultiplier)
        return prefix + AsGroupedString(value, 2);
    // With `Round` off, 12.34 keeps its decimal as "12.3", but 12.04 is close enough to a whole
    // number to be written "12".
    return prefix + AsGroupedString(value, style.Round || IsNearlyWhole(value, 0.05) ? 0 : 1);
}

QString AsWholeOrShortString(double value, const NumberStyle& style)
{
    // The caller's `MaxParts` only decides whether to shorten; the text itself is then made with
    // 2. With a limit of 3, 48E24 would otherwise read 48,000.0E21.
    if (!Shorten(value, style))
        return AsExponentialString(value, style);
    NumberStyle shortStyle = style;
    shortStyle.MaxParts = 2;
    return AsExponentialString(value, shortStyle);
}

QString AsTextNumberString(double value, const NumberStyle& style)
{
    const auto shortened = Shorten(value, style);
    if (!shortened)
        return u""_s;
    // A name may take the plural form of its figure: "1 millón", "2 millones".
    const QString name = FillPhrase(LookupTextNumber(shortened->Thousands - 1), {shortened->Digits});
    return CurrencySign(style) + shortened->Digits + u' ' + name;
}

QString LookupTextNumber(int shortScale)
{
    if (shortScale < 1)
        return u""_s;
    if (shortScale <= BIG_NUMBER_LOCA_COUNT)
        return PhraseOr(Format(u"Exponent{0}", 3 * shortScale + 3), u""_s);
    // The tens table ends at ninety, so 99 is the last name that can be put together.
    if (shortScale > 99)
        return u"unbelievableillion"_s;

    // 20 has unit 0 and is plain "vigintillion"; 23 joins "tre", "s" and "vigintillion".
    const int tens = shortScale / 10;
    const int unit = shortScale % 10;
    const char* unitName = unit > 0 ? BIG_NUMBER_UNITS[unit - 1] : "";
    return Format(u"{0}{1}{2}", unitName, LinkingLetter(unit, tens), BIG_NUMBER_TENS[tens - 1]);
}

} // namespace wrenfall::LocaHelper
