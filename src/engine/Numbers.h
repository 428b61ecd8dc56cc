#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace wrenfall {

/// The one way from a floating-point value to an integer: truncates toward zero, stops at the type's limits
/// and turns NaN into 0.
template <std::integral T = int>
constexpr T Saturate(double value)
{
    using Limits = std::numeric_limits<T>;
    if (value != value)
        return 0;
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return static_cast<T>(value);
}

/// A sum of whole numbers that stops at the limits of an int.
constexpr int SaturatingSum(double first, double second) { return Saturate(first + second); }

/// How money rounds: 2.5 gives 2 and 3.5 gives 4.
inline double RoundHalfEven(double value) { return std::nearbyint(value); }

template <std::integral T = int>
T RoundToInt(double value)
{
    return Saturate<T>(RoundHalfEven(value));
}

} // namespace wrenfall
