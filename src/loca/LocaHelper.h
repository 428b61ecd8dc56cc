#pragma once

#include <QLocale>

namespace wrenfall {

/// How a number is written. The defaults suit a count: 1,234 and 1.2E6, and 25% below 1.
struct NumberStyle {
    /// With "$", and never as a percentage just for being small.
    bool IsMoney = false;
    bool ForcePercent = false;
    /// How many groups of three digits stand before the exponent takes over.
    int MaxParts = 2;
    /// Decimal places before the exponent or the name.
    int Digits = 1;
    /// Off: a large number is cut down, so that it never promises more than there is, and a small one keeps a decimal.
    bool Round = true;
    bool AsMultiplier = false;
};

/// Numbers and times as the player reads them. Where no game is running, the language is English.
namespace LocaHelper {

/// The number and date conventions of the current language.
const QLocale& Culture();
/// `Localization::SetLanguage` calls it.
void ResetCulture();

/// "German" gives "DE"; a language that the game does not speak gives "EN".
QString languageToISO(const QString& language);
QString Get2LetterISOCodeFromSystemLanguage(const QLocale& system = QLocale());

/// The two largest units, such as "1h2min". Without `isInSeconds`, `t` is in minutes.
QString AsTimeString(double t, bool isInSeconds = true, bool showMinutes = false);

/// With grouped digits and exactly that many decimal places.
QString AsGroupedString(double value, int decimals = 0);
/// "$1,234", "$12.3E6", "25%" or "x1.50".
QString AsExponentialString(double value, const NumberStyle& style = {});
/// Every digit while the number has fewer than `style.MaxParts` groups of three ("$123,456,789"), and past them the
/// short form of two groups ("$48.0E24"): a mantissa of fifteen digits before an exponent reads as nothing.
QString AsWholeOrShortString(double value, const NumberStyle& style);
/// "$12 million"; empty for a number that needs no exponent.
QString AsTextNumberString(double value, const NumberStyle& style = {});
/// The name of 10^(3 * shortScale + 3).
QString LookupTextNumber(int shortScale);

} // namespace LocaHelper
} // namespace wrenfall
