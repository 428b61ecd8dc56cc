#pragma once

#include "engine/Event.h"

#include <functional>

namespace wrenfall {

/// Gives the memory that the game has freed back to the system. The allocator keeps what screens, popups and pictures
/// free for later, and over a long play it scatters it across the heap, where it stays resident: after twenty minutes
/// of opening and closing every screen, a sixth of what the game held was such free room.
///
/// Giving it back costs the main thread a few milliseconds (3 to 11 with a played game's heap), so it is done when
/// no frame is late for it: when the game has come to rest, and the room that a closed screen left has been freed.
/// A player who never rests is given a bound all the same, but never in a frame in which something moves.
class FreedMemory {
public:
    /// What the window shows at the moment of a look.
    enum class Moment {
        Moving, ///< an animation or a tween is under way, or a button or a finger is held: a drag, a pan or a
                ///< pinch follows the hand
        Still,  ///< nothing moves, but the player's input came less than a second ago
        AtRest, ///< neither input nor anything moving: the board steps on its beats only
    };

    /// Room freed since the last trim that a game at rest keeps before it is given back.
    static constexpr double MOST_KEPT_AT_REST_BYTES = 4e6;
    /// Room freed since the last trim that a busy game keeps before it is given back in a still frame.
    static constexpr double MOST_KEPT_BYTES = 24e6;
    /// Blocks from this size up are mapped on pages of their own rather than placed in the heap.
    static constexpr double OWN_PAGES_BYTES = 128 * 1024;
    /// How often the free room is looked at, in seconds of frames; a look that falls in motion waits for its end.
    static constexpr double LOOK_SECONDS = 1;

    /// `moment` tells what the window shows at a look.
    explicit FreedMemory(std::function<Moment()> moment);

    /// Whether the free room that `countFreeBytes` counts holds more freed since it was last given back than a game
    /// keeps at `now`. Counting walks the whole heap, a few milliseconds with a played game, so a moving frame does
    /// not count.
    bool ShouldGiveBack(Moment now, const std::function<double()>& countFreeBytes);
    /// The free room left counted after a trim, which gave back its pages.
    void GaveBack(double freeBytes);

private:
    void Look();

    std::function<Moment()> moment;
    double lastLook = 0;
    double leastFree = 0;
    Subscription everyFrame;
};

} // namespace wrenfall
