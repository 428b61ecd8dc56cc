/*
 * Checks sequences of tweens and callbacks on a timeline that the frame loop advances. The tests
 * tween one shared value, and callbacks from Note() record it in seen, which shows both when a
 * callback ran and how far the tweens had come by then. Long and uneven frames are used on
 * purpose, since results must not depend on the frame length.
 */
#include "engine/time/Sequence.h"

#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

using testing::ElementsAre;

class SequenceTest : public testing::Test, public TestEngine {
protected:
    Sequence::Callback Note()
    {
        // Reads value when the callback runs, not when it is made.
        return [this] { seen.push_back(value); };
    }

    QProperty<double> value{0};
    std::vector<double> seen;
    Sequence sequence;
};

TEST_F(SequenceTest, OneLongFrameRunsEveryStepInOrder)
{
    sequence.Append(Tweens::To(value, 10, 1, Ease::Linear)).Append(Tweens::To(value, 20, 1, Ease::Linear));
    // The callbacks are added out of order. At 0.5 the first tween stands at 5, at 1.5 the second
    // is halfway from 10 to 20, and the appended one comes last with 20.
    sequence.AppendCallback(Note()).InsertCallback(1.5f, Note()).InsertCallback(0.5f, Note());
    Frame(60);
    EXPECT_THAT(seen, ElementsAre(5, 15, 20));
    EXPECT_FALSE(sequence.IsPlaying());
}

TEST_F(SequenceTest, RelativeChangesAddUp)
{
    // The two overlap from 0.3 to 0.4, and steps of 0.07 meet neither end exactly; still the full
    // 4 and 100 must be added.
    sequence.Insert(0, Tweens::By(value, 4, 0.4f, Ease::OutBounce)).Insert(0.3f, Tweens::By(value, 100, 0.3f));
    Pass(1, 0.07f);
    EXPECT_NEAR(value, 104, 1e-9);
}

TEST_F(SequenceTest, CanBeCompletedKilledAndRefilledFromItsOwnCallback)
{
    // Skip moves value to its end without running the callback, so seen stays empty here.
    sequence.Append(Tweens::To(value, 1, 1)).AppendCallback(Note()).Complete(Sequence::Callbacks::Skip);
    EXPECT_EQ(value, 1);

    sequence.AppendCallback([&] {
        // Kill() also drops the Note() appended behind this callback, so only the refilled
        // sequence reports, with 3.
        sequence.Kill();
        sequence.Append(Tweens::To(value, 3, 1)).AppendCallback(Note());
    });
    sequence.Append(Tweens::To(value, 2, 1)).AppendCallback(Note());
    Pass(3);
    EXPECT_THAT(seen, ElementsAre(3));
}

TEST_F(SequenceTest, TheFrameLoopKnowsWhileOneIsUnderWaySoThatTheWindowStepsItSmoothly)
{
    EXPECT_FALSE(Engine.Loop.IsTweening());
    sequence.Append(Tweens::To(value, 1, 0.5f)).AppendCallback(Note());
    EXPECT_TRUE(Engine.Loop.IsTweening()) << "from the moment it is filled";
    Pass(0.25);
    EXPECT_TRUE(Engine.Loop.IsTweening());
    Pass(0.5);
    EXPECT_FALSE(Engine.Loop.IsTweening()) << "once it has ended";

    sequence.Append(Tweens::To(value, 2, 1));
    sequence.Kill();
    EXPECT_FALSE(Engine.Loop.IsTweening()) << "once it is killed";

    // One whose tweens are drawn on the beats only plays as smoothly, and asks for no frames between them.
    Sequence onBeats(Sequence::Pace::Beats);
    onBeats.Append(Tweens::To(value, 3, 0.5f, Ease::Linear)).AppendCallback(Note());
    EXPECT_FALSE(Engine.Loop.IsTweening());
    Pass(0.25);
    // The tween to 2 was killed before a frame ran, so this one starts at 1 and is at 2 halfway.
    EXPECT_NEAR(value, 2, 0.05);
    Pass(0.5);
    EXPECT_THAT(seen, ElementsAre(1, 3));
}

TEST_F(SequenceTest, Loops)
{
    for (const auto& [loop, expected] :
         {std::pair(Sequence::Loop::Restart, 2.5), std::pair(Sequence::Loop::Yoyo, 7.5)}) {
        // Without this the endless loop of the first round would go on changing value.
        sequence.Kill();
        value = 0;
        sequence.Append(Tweens::To(value, 10, 1, Ease::Linear)).SetLoop(loop);
        Pass(3.25, 0.25f);
        // After 3.25 rounds, Restart is a quarter into a new rise, at 2.5, while the fourth round
        // of Yoyo runs backwards from 10, to 7.5.
        EXPECT_DOUBLE_EQ(value, expected);
    }
}

} // namespace
} // namespace wrenfall
