#pragma once

#include "engine/Event.h"

#include <functional>

namespace wrenfall {

/// Passes the changes of something that moves all the time on to what shows it on the frame loop's beats only
/// (`FrameLoop::IsBeat`), so that everything that moves this way moves on the same frames and the frames between
/// them have nothing to draw. The first change shows at once: what has just been made does not wait for its looks.
class BeatGate {
public:
    explicit BeatGate(std::function<void()> show) : show(std::move(show)) {}

    /// Shows now when this frame is a beat, else on the next beat, whatever changes again before then.
    void Changed();
    /// Shows at once, whatever the beat: for what has just appeared.
    void ShowNow();
    /// A change made in this frame would show in it: the frame begins a beat, time stands still, or no loop runs. What
    /// only ever shows through a gate need not be worked out in the other frames.
    static bool IsShowingFrame();

private:
    std::function<void()> show;
    Subscription pending;
    bool hasShown = false;
};

} // namespace wrenfall
