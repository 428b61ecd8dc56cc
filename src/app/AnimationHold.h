#pragma once

#include <QAnimationDriver>

class QQuickWindow;

namespace wrenfall {

/// Holds the layouts' animations still while the window is minimised: nothing of them would be seen, and each step of
/// a looping one would have the whole scene drawn again. Held, it stands in for Qt's own animation clock and never
/// moves; let go, Qt's clock carries on from where the animations stood.
///
/// Only a render loop on the window's own thread leaves the animations to that clock. A threaded loop brings a clock of
/// its own, which stops drawing by itself once the window is hidden, and is left alone.
class AnimationHold final : public QAnimationDriver {
public:
    explicit AnimationHold(const QQuickWindow& window) : window(window) {}

    void Hold(bool hold);

    qint64 elapsed() const override { return 0; }

private:
    bool LoopLeavesAnimationsToQt() const;

    const QQuickWindow& window;
    bool isHeld = false;
};

} // namespace wrenfall
