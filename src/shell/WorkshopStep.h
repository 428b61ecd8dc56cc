#pragma once

#include <algorithm>

namespace wrenfall {

/// Lets time pass in both workshops; one that is none stands still. Ordinary frames are cut into slices, and a long
/// gap is caught up on in one go. The event workshop gets no more slices than the core time makes.
template <class Workshop>
void StepWorkshops(Workshop* core, float coreSeconds, Workshop* event, float eventSeconds)
{
    constexpr float SLICE_SECONDS = 0.5f;
    constexpr float CATCH_UP_SECONDS = 30;

    if (coreSeconds > CATCH_UP_SECONDS) {
        if (core)
            core->BigUpdate(coreSeconds, false);
        if (event)
            event->BigUpdate(eventSeconds, false);
        return;
    }
    for (; coreSeconds > 0; coreSeconds -= SLICE_SECONDS, eventSeconds -= SLICE_SECONDS) {
        if (core)
            core->Update(std::min(coreSeconds, SLICE_SECONDS));
        if (event && eventSeconds > 0)
            event->Update(std::min(eventSeconds, SLICE_SECONDS));
    }
}

} // namespace wrenfall
