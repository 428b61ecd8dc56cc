/*
 * Compares the milliseconds between frames that FramePace computes from the target rate, the
 * refresh count, recent input and running animations.
 */
#include "app/FramePace.h"

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

TEST(FramePaceTest, AtRestTheGameStepsAtHalfItsRateOnTheBeatsAndAnythingSmoothBringsTheFullRateBack)
{
    struct Case {
        const char* Name;
        FramePace Pace;
        int Interval;
    };
    // Fractions are dropped: 60 frames a second give 1000 / 60 = 16, and half that rate gives 33.
    // A target of 30 and every second refresh both ask for 33, and together they still give 33,
    // not 66; resting then doubles the interval. In the same way, a target of 20 gives 50 in play
    // and 100 at rest.
    const Case cases[]{
        {"at rest", {.IsInputRecent = false}, 33},
        {"input", {.IsInputRecent = true}, 16},
        {"an animation", {.IsInputRecent = false, .IsAnimating = true}, 16},
        {"every other refresh, at rest", {.VSyncCount = 2, .IsInputRecent = false}, 66},
        {"every third refresh, input", {.VSyncCount = 3, .IsInputRecent = true}, 50},
        // As "Save energy" sets it.
        {"save energy, at rest", {.TargetFrameRate = 30, .VSyncCount = 2, .IsInputRecent = false}, 66},
        {"save energy, input", {.TargetFrameRate = 30, .VSyncCount = 2, .IsInputRecent = true}, 33},
        {"save energy, an animation", {.TargetFrameRate = 30, .VSyncCount = 2, .IsAnimating = true}, 33},
        {"a ceiling alone, at rest", {.TargetFrameRate = 30, .IsInputRecent = false}, 66},
        {"a slow target at rest", {.TargetFrameRate = 20, .IsInputRecent = false}, 100},
    };
    for (const Case& item : cases)
        EXPECT_EQ(item.Pace.Interval(), item.Interval) << item.Name;
}

} // namespace
} // namespace wrenfall
