#include "ui/Pointer.h"

#include "engine/time/FrameLoop.h"

#include <QEvent>
#include <QPointer>
#include <QWindow>

namespace wrenfall {
namespace {

/// Sees each movement, press, wheel turn and key before the window hands it on, so that the controls take hover again
/// before it reaches them.
class MovementFilter : public QObject {
public:
    double LastMoved = 0;

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::TouchBegin: Touched(true); break;
        case QEvent::TouchEnd:
        case QEvent::TouchCancel: Touched(false); break;
        default: break;
        }
        switch (event->type()) {
        // A press, a turn of the wheel or a key can open or scroll a control in under a resting pointer, which
        // should take hover as it would under a moving one.
        case QEvent::MouseMove:
        case QEvent::Enter:
        case QEvent::TabletMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::TouchBegin:
        // A finger's drag or a pinch goes on without mouse events, and keeps the frames smooth while it lasts.
        case QEvent::TouchUpdate:
        case QEvent::NativeGesture:
            LastMoved = FrameLoop::Instance ? FrameLoop::Instance->Time() : 0;
            Moved();
            break;
        default: break;
        }
        return false;
    }

    std::function<void()> Moved;
    std::function<void(bool)> Touched;
};

} // namespace

Pointer::Pointer() : change(changed.Subscribe([this] { emit movingChanged(); })) {}

void Pointer::SetMoving(bool moving)
{
    if (std::exchange(isMoving, moving) != moving)
        changed.Raise();
}

Subscription Pointer::Watch(QWindow& window)
{
    auto* filter = new MovementFilter;
    filter->Moved = [] { SetMoving(true); };
    filter->Touched = [](bool down) { fingersDown = down; };
    filter->LastMoved = FrameLoop::Instance->Time();
    window.installEventFilter(filter);
    Subscription resting = FrameLoop::Instance->EveryFrame([filter](float) {
        if (isMoving && FrameLoop::Instance->Time() - filter->LastMoved >= REST_SECONDS)
            SetMoving(false);
    });
    // Ending the watch leaves the controls taking hover as they do without one.
    return std::shared_ptr<MovementFilter>(filter,
                                           [resting, window = QPointer(&window)](MovementFilter* ended) mutable {
                                               resting.reset();
                                               if (window)
                                                   window->removeEventFilter(ended);
                                               delete ended;
                                               fingersDown = false;
                                               SetMoving(true);
                                           });
}

} // namespace wrenfall

#include "moc_Pointer.cpp"
