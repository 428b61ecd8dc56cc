#pragma once

#include <cstdint>
#include <random>

namespace wrenfall {

/// Chance for play, repeatable from its seed. Not for tokens or keys.
class Random {
public:
    explicit Random(std::uint64_t seed = std::random_device{}()) : generator(seed) {}

    /// From `min` up to, but without, `max`; `min` when the range is empty.
    int Range(int min, int max) { return max > min ? std::uniform_int_distribution(min, max - 1)(generator) : min; }
    float Range(float min, float max) { return min + (max - min) * static_cast<float>(Value()); }

    /// From 0 up to, but without, 1.
    double Value() { return std::uniform_real_distribution()(generator); }

private:
    std::mt19937_64 generator;
};

} // namespace wrenfall
