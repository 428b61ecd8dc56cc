#pragma once

#include "engine/time/Tween.h"

#include <memory>

namespace wrenfall {

/// Tweens and callbacks on one time line, in seconds. It plays on the frame loop from the frame after its first step
/// was added, whether or not anything is drawn, and dies with its owner.
///
///     flight.Kill();
///     flight.Append(Tweens::To(Scale, 2.0, 0.5f)).AppendInterval(0.1f).AppendCallback([this] { Shown = false; });
///
/// However long a frame is, each callback runs once, in order, and sees the tweens as they stand at its time. It may
/// kill the sequence or destroy its owner. Once the sequence has ended it is empty, and can be filled anew.
class Sequence {
public:
    using Callback = std::function<void()>;
    enum class Loop { Once, Restart, Yoyo };
    enum class Callbacks { Run, Skip };
    /// Whether what shows its tweens draws them on every frame, or on the frames' beats only (`FramePhase`).
    enum class Pace { Smooth, Beats };

    Sequence() = default;
    explicit Sequence(Pace pace) : pace(pace) {}
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Kill(); }

    Sequence& Insert(float at, Tween tween);
    Sequence& InsertCallback(float at, Callback callback);
    Sequence& Append(Tween tween) { return Insert(Duration(), std::move(tween)); }
    Sequence& AppendCallback(Callback callback) { return InsertCallback(Duration(), std::move(callback)); }
    Sequence& AppendInterval(float seconds) { return InsertCallback(Duration() + seconds, nullptr); }
    /// Repeats the tweens for ever; callbacks run in the first round only.
    Sequence& SetLoop(Loop loop);

    /// Of one round.
    float Duration() const;
    bool IsPlaying() const;

    /// Stops where it stands; no further step runs.
    void Kill();
    /// Jumps to the end of the round and stops.
    void Complete(Callbacks callbacks = Callbacks::Run);

private:
    struct Timeline;

    Timeline& Playing();

    std::shared_ptr<Timeline> timeline;
    Pace pace = Pace::Smooth;
};

} // namespace wrenfall
