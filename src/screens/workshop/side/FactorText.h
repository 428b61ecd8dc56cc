#pragma once

#include "engine/Numbers.h"
#include "engine/Text.h"

namespace wrenfall {

/// "x2" or "x1.25": at most two decimals, written alike in every language.
inline QString AsFactorText(double factor) { return u"x"_s + ToText(RoundHalfEven(factor * 100) / 100); }

} // namespace wrenfall
