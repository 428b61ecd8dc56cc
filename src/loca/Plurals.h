#pragma once

#include <QString>

#include <initializer_list>
#include <span>

namespace wrenfall {

/// A phrase with a count names its forms in a choice: "{0} {0|gem|gems}" takes the form that the count in argument 0
/// calls for. Each language lists the forms in its own order of plural categories:
///   EN, DE, ES, IT: one (exactly 1), other.
///   FR, PT: one (0 and 1, and any fraction below 2), other.
///   RU: one (21, 101 ...), few (2 to 4, 22 ...; also any fraction), many (0, 5 to 20, 25 ...).
/// A choice with fewer forms than its language needs takes its last form for the rest.
namespace Plurals {

/// How many forms a choice holds in the language of that upper-case code, such as "RU".
int FormCount(const QString& code);
/// The index of the form that `count` takes in that language.
int FormOf(const QString& code, double count);
/// The count that a filled-in argument reads as: "1,234", "1.234", "12.3E6" and "+5" are numbers whatever the
/// separators; a text without a digit counts as many.
double CountIn(QStringView argument);

/// Resolves every choice of `pattern` by the arguments, in the language of `code`; placeholders stay as they are.
QString Choose(QStringView pattern, std::span<const QString> arguments, const QString& code);

} // namespace Plurals

/// The current language's choices, then the placeholders: how every phrase with arguments is filled in.
QString FillPhrase(QStringView pattern, std::span<const QString> arguments);
inline QString FillPhrase(QStringView pattern, std::initializer_list<QString> arguments)
{
    return FillPhrase(pattern, std::span(arguments));
}

} // namespace wrenfall
