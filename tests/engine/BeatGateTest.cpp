#include "engine/time/BeatGate.h"

#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace wrenfall {
namespace {

class BeatGateTest : public testing::Test, public TestEngine {
protected:
    bool IsBeat() const { return Engine.Loop.IsBeat(); }

    int shown = 0;
    BeatGate gate{[this] { ++shown; }};
};

TEST_F(BeatGateTest, ChangesMadeOnAlternateFramesShowTogetherAndOnlyOnBeats)
{
    // Like two factories' rings, whose progress moves on alternate frames, at the window's timer of 16 ms: every
    // 25 frames or so two frames in a row fall between beats.
    int otherShown = 0;
    BeatGate other{[&] { ++otherShown; }};
    gate.Changed();
    other.Changed();
    bool isEven = true;
    const Subscription production = Engine.Loop.EveryFrame([&](float) {
        (isEven ? gate : other).Changed();
        isEven = !isEven;
    });

    int beats = 0;
    for (int frame = 0; frame < 250; ++frame) {
        const int before = shown;
        const int otherBefore = otherShown;
        Frame(0.016f);
        beats += IsBeat();
        if (!IsBeat()) {
            EXPECT_EQ(shown, before) << "frame " << frame << " is no beat";
            EXPECT_EQ(otherShown, otherBefore) << "frame " << frame << " is no beat";
        } else if (frame > 0) {
            EXPECT_EQ(shown, before + 1) << "frame " << frame;
            EXPECT_EQ(otherShown, otherBefore + 1) << "frame " << frame;
        }
    }
    EXPECT_EQ(beats, 120) << "thirty a second";
}

TEST_F(BeatGateTest, AChangeShowsAtOnceOnTheFirstOrWhenTimeStandsStillElseOnTheNextBeat)
{
    // Four frames to a beat, so that the next frame is seldom the beat.
    const float frameSeconds = 1.0f / 120;
    do
        Frame(frameSeconds);
    while (IsBeat());
    gate.Changed();
    EXPECT_EQ(shown, 1) << "what has just been made shows its first looks at once";

    gate.Changed();
    gate.Changed();
    EXPECT_EQ(shown, 1);
    int frames = 0;
    do {
        Frame(frameSeconds);
        ++frames;
    } while (shown == 1 && frames < 10);
    EXPECT_TRUE(IsBeat());
    EXPECT_EQ(shown, 2) << "the changes between two beats show once, on the next beat";
    Pass(0.5f, frameSeconds);
    EXPECT_EQ(shown, 2) << "and then nothing more is shown";

    Frame(0);
    gate.Changed();
    EXPECT_EQ(shown, 3) << "while time stands still, no beat would come";
}

} // namespace
} // namespace wrenfall
