#pragma once

#include <QString>

#include <variant>

namespace wrenfall {

using FormatArgument = std::variant<int, float, QString>;

/// Appends `format` to a text that the caller keeps from frame to frame, with {0} to {3} filled in.
///
/// A number takes a picture after a colon: {0:00} is the least number of digits, {0:0.00} the decimal places (a float
/// has 5 without), and {0:X4} hexadecimal. "{{" writes one brace.
void ConcatFormat(QString& builder, QStringView format, const FormatArgument& a, const FormatArgument& b = 0,
                  const FormatArgument& c = 0, const FormatArgument& d = 0);

} // namespace wrenfall
