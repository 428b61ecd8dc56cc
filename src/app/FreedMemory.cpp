#include "app/FreedMemory.h"

#include "engine/time/FrameLoop.h"

#include <algorithm>
#include <utility>

// The allocator's own counts and trim come with the GNU C library from 2.33 on; elsewhere nothing is given back.
// The version test stands apart: where that library is absent, so is the macro that tests its version.
#if defined(__GLIBC__)
#if __GLIBC_PREREQ(2, 33)
#include <malloc.h>
#define WRENFALL_TRIMS_FREED_MEMORY 1
#endif
#endif

namespace wrenfall {

FreedMemory::FreedMemory(std::function<Moment()> moment) : moment(std::move(moment))
{
#if defined(WRENFALL_TRIMS_FREED_MEMORY)
    // Blocks of this size and more get pages of their own, which go back as soon as they are freed. By itself the
    // allocator raises that size to the largest block it has given back, and then puts large blocks into the heap
    // between small ones: a layout's making reserves a megabyte or more that it hardly touches, whose pages are
    // resident or not as the room that it lands on happens to be.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(OWN_PAGES_BYTES));
    // Setting either size stops the allocator from raising both by itself. Free room at the heap's top up to what is
    // kept at rest stays there, rather than going back and being asked for again at each free.
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(MOST_KEPT_AT_REST_BYTES));
    everyFrame = FrameLoop::Instance->EveryFrame([this](float) {
        if (FrameLoop::Instance->Time() - lastLook >= LOOK_SECONDS)
            Look();
    });
#endif
}

bool FreedMemory::ShouldGiveBack(Moment now, const std::function<double()>& countFreeBytes)
{
    if (now == Moment::Moving)
        return false;
    // A trim gives back the pages inside free room but leaves that room counted as free, so what counts is how much
    // was freed since the room was smallest: room that was given back is not trimmed again every few seconds.
    const double freeBytes = countFreeBytes();
    leastFree = std::min(leastFree, freeBytes);
    return freeBytes - leastFree > (now == Moment::AtRest ? MOST_KEPT_AT_REST_BYTES : MOST_KEPT_BYTES);
}

void FreedMemory::GaveBack(double freeBytes) { leastFree = freeBytes; }

void FreedMemory::Look()
{
    const Moment now = moment();
    // The room that a screen used while it eased in or out is still seen in the first frame after.
    if (now == Moment::Moving)
        return;
    lastLook = FrameLoop::Instance->Time();
#if defined(WRENFALL_TRIMS_FREED_MEMORY)
    if (ShouldGiveBack(now, [] { return static_cast<double>(mallinfo2().fordblks); })) {
        malloc_trim(0);
        GaveBack(static_cast<double>(mallinfo2().fordblks));
    }
#endif
}

} // namespace wrenfall
