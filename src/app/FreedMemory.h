#pragma once

#include "engine/Event.h"

namespace wrenfall {

/// Gives the memory that the game has freed back to the system. The allocator keeps what screens, popups and pictures
/// free for later, and over a long play it scatters it across the heap, where it stays resident: after twenty minutes
/// of opening and closing every screen, a sixth of what the game held was such free room.
class FreedMemory {
public:
    /// Room freed since the last trim that the game keeps before it is given back.
    static constexpr double MOST_KEPT_BYTES = 24e6;
    /// How often the free room is looked at, in seconds of frames.
    static constexpr double LOOK_SECONDS = 5;

    FreedMemory();

    /// Whether free room of `freeBytes` holds more than `MOST_KEPT_BYTES` freed since it was last given back.
    bool ShouldGiveBack(double freeBytes);
    /// The free room left counted after a trim, which gave back its pages.
    void GaveBack(double freeBytes);

private:
    void Look();

    double lastLook = 0;
    double leastFree = 0;
    Subscription everyFrame;
};

} // namespace wrenfall
