#pragma once

#include "engine/data/JsonFwd.h"

#include <algorithm>
#include <cstdint>

namespace wrenfall {

/// A counter of a workshop. It reads as an int and stores at most `MAX`; smaller and negative values pass unchanged.
class CappedCount {
public:
    static constexpr int MAX = 2'147'483;

    constexpr CappedCount(std::int64_t count = 0)
        : count(static_cast<int>(std::clamp<std::int64_t>(count, INT32_MIN, MAX)))
    {
    }

    constexpr operator int() const { return count; }
    constexpr int Value() const { return count; }
    constexpr CappedCount& operator+=(std::int64_t amount) { return *this = count + amount; }
    constexpr CappedCount& operator-=(std::int64_t amount) { return *this = count - amount; }

private:
    int count;
};

Json ToJson(const CappedCount& count);
void ReadJson(const Json& json, CappedCount& count);

} // namespace wrenfall
