#include "app/FreedMemory.h"

#include "engine/time/FrameLoop.h"

#include <algorithm>

// The allocator's own counts and trim come with the GNU C library from 2.33 on; elsewhere nothing is given back.
#if defined(__GLIBC__) && __GLIBC_PREREQ(2, 33)
#include <malloc.h>
#define WRENFALL_TRIMS_FREED_MEMORY 1
#endif

namespace wrenfall {

FreedMemory::FreedMemory()
{
#if defined(WRENFALL_TRIMS_FREED_MEMORY)
    everyFrame = FrameLoop::Instance->EveryFrame([this](float) {
        if (FrameLoop::Instance->Time() - lastLook >= LOOK_SECONDS)
            Look();
    });
#endif
}

bool FreedMemory::ShouldGiveBack(double freeBytes)
{
    // A trim gives back the pages inside free room but leaves that room counted as free, so what counts is how much
    // was freed since the room was smallest: room that was given back is not trimmed again every few seconds.
    leastFree = std::min(leastFree, freeBytes);
    return freeBytes > leastFree + MOST_KEPT_BYTES;
}

void FreedMemory::GaveBack(double freeBytes) { leastFree = freeBytes; }

void FreedMemory::Look()
{
    lastLook = FrameLoop::Instance->Time();
#if defined(WRENFALL_TRIMS_FREED_MEMORY)
    if (ShouldGiveBack(static_cast<double>(mallinfo2().fordblks))) {
        malloc_trim(0);
        GaveBack(static_cast<double>(mallinfo2().fordblks));
    }
#endif
}

} // namespace wrenfall
