#pragma once

#include <QString>

namespace wrenfall {

/// "IV" for 4, from 1 to 20; decimal digits for any other number.
QString RomanNumber(int number);

} // namespace wrenfall
