/*
 * Checks the two ways a BeatLoop runs, stepping the engine at 60 frames a second. By default its
 * value goes from 0 to 1 and back, and a stopped loop finishes its round. With settling off, its
 * progress sweeps forward and stops where it is. In both, the value may change only on frames that
 * are beats.
 */
#include "ui/animations/BeatLoop.h"

#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace wrenfall {
namespace {

class BeatLoopTest : public testing::Test, public TestEngine {
protected:
    /// Steps at the window's full rate, and notes the value on each frame.
    std::vector<std::pair<bool, qreal>> Play(int frames)
    {
        std::vector<std::pair<bool, qreal>> seen;
        for (int frame = 0; frame < frames; ++frame) {
            Frame(1.0f / 60);
            seen.emplace_back(Engine.Loop.IsBeat(), loop.Value());
        }
        return seen;
    }

    BeatLoop loop;
};

TEST_F(BeatLoopTest, GoesThereAndBackOnTheBeatsOnlyAndEndsItsRoundAtRest)
{
    loop.SetSeconds(0.8);
    loop.SetRunning(true);
    // A round of 0.8 s is 48 frames, so 96 frames are two rounds, and index 47 is the end of the
    // first.
    const auto seen = Play(96);
    qreal highest = 0;
    int changes = 0;
    // Starts at 1, since each frame is compared with the one before.
    for (std::size_t frame = 1; frame < seen.size(); ++frame) {
        const auto [isBeat, value] = seen[frame];
        if (value != seen[frame - 1].second) {
            ++changes;
            EXPECT_TRUE(isBeat) << "frame " << frame << " is no beat";
        }
        highest = std::max(highest, value);
    }
    EXPECT_GT(changes, 30) << "it moves on every beat";
    EXPECT_NEAR(highest, 1, 0.02) << "halfway through a round";
    EXPECT_NEAR(seen[47].second, 0, 0.02) << "back where it began after a round";

    // Stopped a quarter into a round, it finishes it, and rests at 0 with nothing left to step.
    Play(12);
    // The 12 frames before this are 0.2 s, a quarter of the round. The 36 that remain fit into the
    // 40 played next. Index 5 is then 18 frames in, still on the way up.
    loop.SetRunning(false);
    const auto ending = Play(40);
    EXPECT_GT(ending[5].second, 0.5) << "still on its way";
    EXPECT_EQ(ending.back().second, 0);
    const auto resting = Play(60);
    EXPECT_TRUE(std::ranges::all_of(resting, [](const auto& frame) { return frame.second == 0; }));

    loop.SetRunning(true);
    Play(12);
    EXPECT_GT(loop.Value(), 0.4) << "it starts a new round";
}

TEST_F(BeatLoopTest, ATurnSweepsOnTheBeatsStopsWhereItStandsAndCountsItsRoundsInTheGamesTime)
{
    int rounds = 0;
    QObject::connect(&loop, &BeatLoop::looped, [&] { ++rounds; });
    loop.SetSeconds(0.5);
    loop.SetSettles(false);
    loop.SetRunning(true);
    qreal last = 0;
    int changes = 0;
    // 45 frames are 0.75 s, or one and a half rounds of 0.5 s. That makes one finished round and a
    // progress of 0.5.
    for (int frame = 0; frame < 45; ++frame) {
        Frame(1.0f / 60);
        if (loop.Progress() != last) {
            ++changes;
            EXPECT_TRUE(Engine.Loop.IsBeat()) << "frame " << frame << " is no beat";
            // The value may drop only from above 0.9, where a round ends.
            EXPECT_TRUE(loop.Progress() > last || last > 0.9) << "it only goes forward, and starts over at 0";
        }
        last = loop.Progress();
    }
    EXPECT_GT(changes, 20);
    EXPECT_EQ(rounds, 1) << "three quarters of a second";
    EXPECT_NEAR(loop.Progress(), 0.5, 0.04);

    loop.SetRunning(false);
    Play(60);
    EXPECT_NEAR(loop.Progress(), 0.5, 0.04) << "it stands where it stopped";
    EXPECT_EQ(rounds, 1);

    // Started again, it begins a round of its own; one long frame still ends it.
    loop.SetRunning(true);
    Frame(1.0f / 60);
    EXPECT_LT(loop.Progress(), 0.1) << "from the first frame";
    // This one second spans two rounds of 0.5 s, yet the count goes up by just one.
    Frame(1);
    EXPECT_EQ(rounds, 2);
}

} // namespace
} // namespace wrenfall
