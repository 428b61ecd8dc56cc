#pragma once

#include "support/SteppedAnimations.h"
#include "support/TestGame.h"

#include <QQmlEngine>
#include <QQuickWindow>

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
    class DrawOnlyWhenAsked final : public QObject {
    public:
        bool eventFilter(QObject*, QEvent* event) override;
        bool IsDrawing = false;
    };

    QQmlEngine qml;
    SteppedAnimations animations;
    DrawOnlyWhenAsked drawing;
};

} // namespace wrenfall::soak
