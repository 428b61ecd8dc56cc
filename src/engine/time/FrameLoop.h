#pragma once

#include "engine/Event.h"
#include "engine/Singleton.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <deque>

namespace wrenfall {

/// The stages of a frame, in order. Within a stage, hooks run in the order in which they were added.
enum class FramePhase {
    Update,    ///< the main object and every other per-frame component
    Routines,  ///< waiting routines go on; this is where HTTP answers arrive
    Animation, ///< tweens
    /// Tweens whose pictures are drawn on the beats only (`FrameLoop::IsBeat`): no frame between two beats shows them
    /// moving, so they are no reason to step the window at its full rate.
    BeatAnimation,
    Late, ///< what must see the finished frame
};

/// Runs the game one frame at a time. A timer steps it in the real program, and tests step it by hand.
class FrameLoop : public Singleton<FrameLoop> {
public:
    ~FrameLoop();

    void Step(float deltaSeconds);

    /// Calls `hook` with the frame time, from the next frame on, for as long as the subscription is kept.
    [[nodiscard]] Subscription EveryFrame(std::function<void(float)> hook, FramePhase phase = FramePhase::Update);

    /// Seconds from the previous frame to this one.
    float DeltaTime() const { return deltaTime; }
    /// The sum of all frame times, in seconds. It stands still while the game is paused.
    double Time() const { return time; }
    quint64 FrameCount() const { return frameCount; }
    /// Whether a tween of the game's own (a `FramePhase::Animation` hook) is under way: a popup fading in, a reward in
    /// flight, a glide of the camera. Goods and coins in flight over the board are drawn on the beats, and do not
    /// count.
    bool IsTweening() const;
    /// Whether this frame begins one of `perSecond` even shares of a second. What moves on the beats moves on the
    /// same frames, and leaves the frames between them with nothing to draw.
    bool IsBeat(double perSecond = BEATS_PER_SECOND) const;
    static constexpr double BEATS_PER_SECOND = 30;

    /// Deletes `object` at the end of the frame, when no handler of it can be running. First in, first deleted.
    static void Retire(QObject* object);
    /// Deletes what has been retired, and from now on deletes at once: the game is being taken apart.
    void Shutdown();

private:
    using Hook = std::function<void(float)>;

    void RunHooks(std::vector<std::weak_ptr<Hook>>& phaseHooks, std::size_t count);
    void DeleteRetired();

    std::array<std::vector<std::weak_ptr<Hook>>, 5> hooks;
    std::deque<QPointer<QObject>> retired;
    float deltaTime = 0;
    double time = 0;
    quint64 frameCount = 0;
    bool isShutDown = false;
};

} // namespace wrenfall
