#include "engine/time/BeatGate.h"

#include "engine/time/FrameLoop.h"

namespace wrenfall {
namespace {

/// A frame in which time stands still begins no beat, and none would follow while it does.
bool MayShow(const FrameLoop& frames) { return frames.DeltaTime() <= 0 || frames.IsBeat(); }

} // namespace

void BeatGate::Changed()
{
    FrameLoop* frames = FrameLoop::Instance;
    if (!frames || !hasShown || MayShow(*frames)) {
        ShowNow();
        return;
    }
    if (pending)
        return;
    // Late, so that the beat's own changes, made earlier in the frame, are shown with it.
    pending = frames->EveryFrame(
        [this](float) {
            if (MayShow(*FrameLoop::Instance))
                ShowNow();
        },
        FramePhase::Late);
}

bool BeatGate::IsShowingFrame()
{
    const FrameLoop* frames = FrameLoop::Instance;
    return !frames || MayShow(*frames);
}

void BeatGate::ShowNow()
{
    pending.reset();
    hasShown = true;
    show();
}

} // namespace wrenfall
