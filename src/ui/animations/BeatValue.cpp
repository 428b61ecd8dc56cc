#include "ui/animations/BeatValue.h"

#include "engine/time/FrameLoop.h"

namespace wrenfall {

void BeatValue::SetValue(qreal newValue)
{
    if (newValue == value && !isFirst)
        return;
    value = newValue;
    emit valueChanged();
    FrameLoop* frames = FrameLoop::Instance;
    // The first value shows at once: what has just been made does not wait for its looks.
    if (!frames || std::exchange(isFirst, false) || frames->IsBeat()) {
        pending.reset();
        Show();
    } else if (!pending) {
        pending = frames->EveryFrame(
            [this](float) {
                pending.reset();
                Show();
            },
            FramePhase::Late);
    }
}

void BeatValue::Show()
{
    if (shown == value)
        return;
    shown = value;
    emit shownChanged();
}

} // namespace wrenfall

#include "moc_BeatValue.cpp"
