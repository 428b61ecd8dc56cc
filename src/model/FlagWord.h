#pragma once

#include <cstdint>

namespace wrenfall {

/// Some neighbouring bits of the `Flags` word of a saved record.
struct FlagBits {
    int First;
    int Count = 1;

    constexpr int Read(int word) const { return (word >> First) & Mask(); }

    /// Also clears the sign bit, so that a written word is never negative.
    constexpr void Write(int& word, int value) const
    {
        word = (word & INT32_MAX & ~(Mask() << First)) | ((value & Mask()) << First);
    }

    constexpr int Mask() const { return (1 << Count) - 1; }
};

} // namespace wrenfall
