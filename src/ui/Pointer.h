#pragma once

#include "engine/Event.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QWindow;

namespace wrenfall {

/// Whether the mouse has moved lately, for the controls that follow it. Qt hands a resting pointer's hover to every
/// control that takes hover in each frame in which anything changed, and a workshop changes in every frame; while the
/// pointer rests, only the control under it keeps taking hover.
class Pointer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// True until a watched window has seen no movement, press, wheel turn or key for `REST_SECONDS`, and again from
    /// the next one.
    Q_PROPERTY(bool moving READ IsMoving NOTIFY movingChanged)

public:
    static constexpr double REST_SECONDS = 1;

    Pointer();

    static bool IsMoving() { return isMoving; }
    /// Whether a finger is on a watched window: a drag or a pinch by touch follows the hand without a mouse button.
    static bool AreFingersDown() { return fingersDown; }
    /// Calls `hook` as `IsMoving` changes, at once: from within the input's own event when it starts to move.
    [[nodiscard]] static Subscription OnChange(std::function<void()> hook)
    {
        return changed.Subscribe(std::move(hook));
    }
    /// Follows the mouse over `window` and the game's clock, until the returned subscription ends.
    [[nodiscard]] static Subscription Watch(QWindow& window);

signals:
    void movingChanged();

private:
    static void SetMoving(bool moving);

    static inline bool isMoving = true;
    static inline bool fingersDown = false;
    static inline Event<> changed;
    Subscription change;
};

} // namespace wrenfall
