/*
 * Feeds FreedMemory made-up amounts of free heap and checks when it decides to give memory back,
 * then checks on glibc how large blocks are really allocated. The decision depends on how far the
 * free room has grown since it was last given back or was smallest, and on whether the game moves,
 * is still or rests. One object lives through all the rows of a table, so their order matters.
 */
#include "app/FreedMemory.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace wrenfall {
namespace {

using Moment = FreedMemory::Moment;

TEST(FreedMemoryTest, GivesBackOnlyRoomFreedSinceItLastGaveBack)
{
    constexpr double MB = 1e6;
    const TestEngine engine;
    FreedMemory memory([] { return Moment::Still; });
    struct Look {
        double FreeBytes;
        bool GivesBack;
        const char* Why;
    };
    // Giving back at 40 leaves 39 as the mark, so 39 is no growth. The look at 20 lowers the mark,
    // and 50 is then 30 above it, which is more than is kept.
    for (const Look& look : {
             Look{10 * MB, false, "little free room is kept"},
             Look{40 * MB, true, "more than is kept"},
             // After the trim the room still counts as free, though its pages went back.
             Look{39 * MB, false, "the room given back is not trimmed again"},
             Look{39 * MB, false, "nor at the next look"},
             Look{20 * MB, false, "the room is used again"},
             Look{50 * MB, true, "and freed again: more than is kept since it was smallest"},
         }) {
        const bool givesBack = memory.ShouldGiveBack(Moment::Still, [&] { return look.FreeBytes; });
        EXPECT_EQ(givesBack, look.GivesBack) << look.Why;
        if (givesBack)
            memory.GaveBack(look.FreeBytes - 1 * MB);
    }
}

TEST(FreedMemoryTest, GivesBackWhatAClosedScreenFreedOnceTheGameRestsAndNeverWhileSomethingMoves)
{
    constexpr double MB = 1e6;
    const TestEngine engine;
    FreedMemory memory([] { return Moment::AtRest; });
    struct Look {
        double FreeBytes;
        Moment Now;
        bool GivesBack;
        const char* Why;
    };
    // At rest less is kept: 8 is given back there but not while merely still. The mark is 60 after
    // the sixth row. The look at 40 while moving does not change it, the still one lowers it to
    // 40, and so 46 at rest is 6 above and goes back; against a mark of 60 it would be kept.
    for (const Look& look : {
             Look{3 * MB, Moment::AtRest, false, "a little free room is kept at rest"},
             Look{8 * MB, Moment::Still, false, "a closed screen's room waits while the player's input is recent"},
             Look{8 * MB, Moment::AtRest, true, "and is given back once the game rests"},
             Look{8 * MB, Moment::AtRest, false, "once"},
             Look{60 * MB, Moment::Moving, false, "however much was freed, not while a popup eases or a drag follows"},
             Look{60 * MB, Moment::Still, true, "a busy player's room is bounded in a frame where nothing moves"},
             Look{40 * MB, Moment::Moving, false, "room used again while moving is not counted then"},
             Look{40 * MB, Moment::Still, false, "but in the first frame that does not move"},
             Look{46 * MB, Moment::AtRest, true, "and freed again, given back at rest"},
         }) {
        bool counted = false;
        // The free room is passed as a function, so that the costly count can be skipped
        // altogether while something moves.
        const bool givesBack = memory.ShouldGiveBack(look.Now, [&] {
            counted = true;
            return look.FreeBytes;
        });
        EXPECT_EQ(givesBack, look.GivesBack) << look.Why;
        EXPECT_EQ(counted, look.Now != Moment::Moving) << look.Why << ": counting walks the heap";
        if (givesBack)
            memory.GaveBack(look.FreeBytes);
    }
}

#if defined(__GLIBC__)
#if __GLIBC_PREREQ(2, 33)
TEST(FreedMemoryTest, LargeBlocksKeepPagesOfTheirOwnAfterALargerOneWasFreed)
{
    const TestEngine engine;
    // The object is not used again: constructing it has to be enough to change how the allocator
    // places large blocks.
    const FreedMemory memory([] { return Moment::Moving; });
    // Once a block of four megabytes has gone back, the allocator by itself would place a megabyte in the heap.
    constexpr std::size_t LARGER = 4 << 20;
    constexpr std::size_t LARGE = 1 << 20;
    void* larger = std::malloc(LARGER);
    ASSERT_NE(larger, nullptr);
    std::memset(larger, 1, LARGER);
    std::free(larger);
    // hblkhd is the number of bytes in blocks mapped on their own. It is read after the larger
    // block is gone, so the checks below see the second block alone.
    const std::size_t mappedBefore = mallinfo2().hblkhd;
    void* large = std::malloc(LARGE);
    ASSERT_NE(large, nullptr);
    std::memset(large, 1, 64);
    // At least, not exactly: a mapped block is rounded up to whole pages and carries a header.
    EXPECT_GE(mallinfo2().hblkhd, mappedBefore + LARGE);
    std::free(large);
    EXPECT_EQ(mallinfo2().hblkhd, mappedBefore) << "its pages go back as it is freed";
}
#endif
#endif

} // namespace
} // namespace wrenfall
