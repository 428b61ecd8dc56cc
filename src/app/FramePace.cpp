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
    // Half the full rate, as the full rate is twice the beats': with energy saved, every second beat is shown. Any
    // interval longer than a beat still begins a beat in each frame, so what moves on them moves in every frame.
    return std::max(2 * full, beat);
}

} // namespace wrenfall
