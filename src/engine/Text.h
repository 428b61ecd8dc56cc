#pragma once

#include <QString>

#include <concepts>
#include <initializer_list>
#include <span>

namespace wrenfall {

using namespace Qt::StringLiterals;

/// A value as files, requests and logs spell it, whatever the player's language.
inline QString ToText(const QString& text) { return text; }
inline QString ToText(const char* utf8) { return QString::fromUtf8(utf8); }
QString ToText(float value);
QString ToText(double value);
template <std::integral T>
QString ToText(T value)
{
    if constexpr (std::same_as<T, bool>)
        return value ? u"True"_s : u"False"_s;
    else
        return QString::number(value);
}

/// Replaces {0} to {9} in one pass, so braces inside an argument stay as they are. Other braces are plain text.
QString FillPlaceholders(QStringView pattern, std::span<const QString> arguments);
inline QString FillPlaceholders(QStringView pattern, std::initializer_list<QString> arguments)
{
    return FillPlaceholders(pattern, std::span(arguments));
}

template <class... Arguments>
QString Format(QStringView pattern, const Arguments&... arguments)
{
    return FillPlaceholders(pattern, {ToText(arguments)...});
}

} // namespace wrenfall
