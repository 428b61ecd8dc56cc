/*
 * Plays tweens and callbacks along a time line. Steps wait sorted by time; each frame takes out
 * those that have come due and applies the tweens begun so far. The frame loop's subscription
 * doubles as the mark of playing: dropping it ends the time line, even in the middle of a frame,
 * and the next step added makes a new one.
 */
#include "engine/time/Sequence.h"

#include "engine/time/FrameLoop.h"

#include <list>

namespace wrenfall {

struct Sequence::Timeline {
    struct Step {
        float At;
        Tween Change = {};
        Callback Action = {};
    };

    struct Started {
        float At;
        float Duration;
        QEasingCurve Curve;
        Tween::Apply Apply;
        /// Not eased. A tween is only applied when this changes, so one that has ended leaves its value to the next.
        double Progress = -1;
    };

    bool IsPlaying() const { return Hook != nullptr; }

    void Add(Step step)
    {
        Duration = std::max(Duration, step.At + step.Change.Duration);
        // Goes behind the steps of the same time, so those run in the order in which they were
        // added.
        Waiting.insert(std::ranges::upper_bound(Waiting, step.At, {}, &Step::At), std::move(step));
    }

    void Advance(float seconds)
    {
        Elapsed += seconds;
        PlayTo(Elapsed, Callbacks::Run);
        if (Elapsed < Duration)
            return;
        if (Looping == Loop::Once || Duration <= 0)
            return Hook.reset();

        // With a round of 2 s, 2.5 s elapsed is on the way back and shows 1.5 s; 4.5 s is forward
        // again and shows 0.5 s.
        const bool isOnTheWayBack = Looping == Loop::Yoyo && std::fmod(Elapsed, 2.0 * Duration) >= Duration;
        const double inRound = std::fmod(Elapsed, Duration);
        Show(isOnTheWayBack ? Duration - inRound : inRound);
    }

    void PlayTo(double time, Callbacks callbacks)
    {
        while (IsPlaying() && !Waiting.empty() && Waiting.front().At <= time) {
            const Step step = std::move(Waiting.front());
            Waiting.pop_front();
            // The running tweens catch up first, so a tween that begins at 0.5 s starts from the
            // final value of one that ends there.
            Show(step.At);
            if (!IsPlaying())
                return;
            if (step.Change.Begin)
                Tweens.push_back({step.At, step.Change.Duration, step.Change.Easing, step.Change.Begin()});
            else if (step.Action && callbacks == Callbacks::Run)
                step.Action();
        }
        // A loop past its end is left to Advance, which shows the time within the round instead.
        if (time < Duration || Looping == Loop::Once)
            Show(time);
    }

    void Show(double time)
    {
        for (Started& tween : Tweens) {
            const bool hasEnded = time >= tween.At + tween.Duration;
            const double progress = hasEnded ? 1 : std::max(0.0, (time - tween.At) / tween.Duration);
            if (IsPlaying() && std::exchange(tween.Progress, progress) != progress)
                tween.Apply(hasEnded ? 1 : tween.Curve.valueForProgress(progress));
        }
    }

    std::list<Step> Waiting;
    std::list<Started> Tweens;
    float Duration = 0;
    double Elapsed = 0;
    Loop Looping = Loop::Once;
    Subscription Hook;
};

Sequence& Sequence::Insert(float at, Tween tween)
{
    Playing().Add({.At = at, .Change = std::move(tween)});
    return *this;
}

Sequence& Sequence::InsertCallback(float at, Callback callback)
{
    Playing().Add({.At = at, .Action = std::move(callback)});
    return *this;
}

Sequence& Sequence::SetLoop(Loop loop)
{
    Playing().Looping = loop;
    return *this;
}

// Zero once the sequence has ended, so the next Append begins a new time line at its start.
float Sequence::Duration() const { return IsPlaying() ? timeline->Duration : 0; }

bool Sequence::IsPlaying() const { return timeline && timeline->IsPlaying(); }

void Sequence::Kill()
{
    // Letting go of the time line is not enough: a callback may have called this from inside
    // PlayTo, which stops only when the hook is gone.
    if (const auto killed = std::exchange(timeline, nullptr))
        killed->Hook.reset();
}

void Sequence::Complete(Callbacks callbacks)
{
    // The copy keeps the time line alive when a callback kills the sequence or destroys its owner.
    if (const auto completed = timeline) {
        completed->Looping = Loop::Once;
        completed->PlayTo(completed->Duration, callbacks);
        completed->Hook.reset();
    }
}

Sequence::Timeline& Sequence::Playing()
{
    if (!IsPlaying()) {
        timeline = std::make_shared<Timeline>();
        // Whoever plays a time line shares it meanwhile, so a callback may let go of it.
        const auto advance = [weak = std::weak_ptr(timeline)](float seconds) {
            if (const auto living = weak.lock())
                living->Advance(seconds);
        };
        const FramePhase phase = pace == Pace::Beats ? FramePhase::BeatAnimation : FramePhase::Animation;
        timeline->Hook = FrameLoop::Instance->EveryFrame(advance, phase);
    }
    return *timeline;
}

} // namespace wrenfall
