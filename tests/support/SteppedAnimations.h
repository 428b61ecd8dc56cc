#pragma once

#include <QAnimationDriver>
#include <QVariantAnimation>

namespace wrenfall {

/// Qt Quick's animations on the game's clock: from its construction to its end they move only by `Advance`, so that
/// a run plays the same each time and a minute passes without waiting for it.
class SteppedAnimations final : public QAnimationDriver {
public:
    SteppedAnimations();
    ~SteppedAnimations() override;

    void Advance(double seconds);
    qint64 elapsed() const override { return qRound64(elapsedMs); }

private:
    double elapsedMs = 0;
    /// With only pauses and timers running, Qt would leave this driver for the real clock.
    QVariantAnimation endlessAnimation;
};

} // namespace wrenfall
