#include "app/FramePace.h"

#include "engine/time/FrameLoop.h"

#include <algorithm>

namespace wrenfall {

int FramePace::Interval() const
{
    const int full = TargetFrameRate > 0 ? 1000 / TargetFrameRate : 1000 * std::max(VSyncCount, 1) / FULL_RATE;
    if (!IsAtRest())
        return full;
    // Rounded down to whole milliseconds: a frame a little early finds the next beat a little late, one a little late
    // would skip a beat.
    const int beat = static_cast<int>(1000 / FrameLoop::BEATS_PER_SECOND);
    return std::max(full, beat);
}

} // namespace wrenfall
