#include "app/FreedMemory.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace wrenfall {
namespace {

TEST(FreedMemoryTest, GivesBackOnlyRoomFreedSinceItLastGaveBack)
{
    constexpr double MB = 1e6;
    const TestEngine engine;
    FreedMemory memory;
    struct Look {
        double FreeBytes;
        bool GivesBack;
        const char* Why;
    };
    for (const Look& look : {
             Look{10 * MB, false, "little free room is kept"},
             Look{40 * MB, true, "more than is kept"},
             // After the trim the room still counts as free, though its pages went back.
             Look{39 * MB, false, "the room given back is not trimmed again"},
             Look{39 * MB, false, "nor at the next look"},
             Look{20 * MB, false, "the room is used again"},
             Look{50 * MB, true, "and freed again: more than is kept since it was smallest"},
         }) {
        const bool givesBack = memory.ShouldGiveBack(look.FreeBytes);
        EXPECT_EQ(givesBack, look.GivesBack) << look.Why;
        if (givesBack)
            memory.GaveBack(look.FreeBytes - 1 * MB);
    }
}

} // namespace
} // namespace wrenfall
