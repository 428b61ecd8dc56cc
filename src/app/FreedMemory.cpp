#include "app/FreedMemory.h"

#include "engine/time/FrameLoop.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace wrenfall {

FreedMemory::FreedMemory()
{
#if defined(__GLIBC__)
    everyFrame = FrameLoop::Instance->EveryFrame([this](float) {
        if (FrameLoop::Instance->Time() - lastLook >= LOOK_SECONDS)
            Look();
    });
#endif
}

void FreedMemory::Look()
{
    lastLook = FrameLoop::Instance->Time();
#if defined(__GLIBC__)
    if (static_cast<double>(mallinfo2().fordblks) > MOST_KEPT_BYTES)
        malloc_trim(0);
#endif
}

} // namespace wrenfall
