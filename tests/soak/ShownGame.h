#pragma once

#include "support/TestGame.h"

#include <QAnimationDriver>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QVariantAnimation>

namespace wrenfall::soak {

/// The whole game with its real layouts in an offscreen window. The window is drawn only when asked, and Qt Quick's
/// animations follow the game's clock, so that one seed always plays the same.
class ShownGame : public TestGame {
public:
    explicit ShownGame(QSize size);
    ~ShownGame() override;

    /// As `Start`, with the layouts shown.
    void Open();
    /// Opens the game and runs frames until it is played.
    void OpenAndPlay();
    /// Quits, stays away for that long, and plays again.
    void Reopen(double secondsAway);

    void Frame(float seconds = FRAME_SECONDS) override;
    /// Lays out and draws what has changed.
    void Render();
    void Resize(QSize size);

    QQuickWindow Window;

private:
    class SteppedAnimations final : public QAnimationDriver {
    public:
        void Advance(double seconds);
        qint64 elapsed() const override { return qRound64(elapsedMs); }

    private:
        double elapsedMs = 0;
    };

    class DrawOnlyWhenAsked final : public QObject {
    public:
        bool eventFilter(QObject*, QEvent* event) override;
        bool IsDrawing = false;
    };

    QQmlEngine qml;
    SteppedAnimations animations;
    /// With only pauses and timers running, Qt would leave our driver for the real clock.
    QVariantAnimation endlessAnimation;
    DrawOnlyWhenAsked drawing;
};

} // namespace wrenfall::soak
