#pragma once

#include <QAnimationDriver>

#include <functional>

class QQuickWindow;

namespace wrenfall {

/// The layouts' animations moved on by the game's own frames. On a render loop that runs on the window's thread, Qt
/// would step them by a timer of its own: each of its steps, and each frame of the game in between, would have the
/// scene drawn, twice for every frame that a player sees. Stepped here, a frame's state and its animations are drawn
/// once, and while no frame runs (a minimised window) they stand still.
///
/// A threaded render loop brings a clock of its own, tied to the screen's refresh, which stops drawing by itself once
/// the window is hidden, and is left alone.
class FrameAnimations final : public QAnimationDriver {
public:
    explicit FrameAnimations(const QQuickWindow& window) : window(window) {}
    ~FrameAnimations() override;

    /// After the frame's state has been updated.
    void Step(float seconds);

    /// Whether a layout animation is running and moved by the game's frames.
    bool IsAnimating() const { return isInstalled && isRunning(); }
    /// Called as the first animation starts to run, from within whatever started it.
    std::function<void()> Started;

    /// Since the animations last started to run.
    qint64 elapsed() const override { return qRound64(elapsedMs); }

protected:
    void start() override
    {
        elapsedMs = 0;
        QAnimationDriver::start();
        if (Started)
            Started();
    }

private:
    bool LoopLeavesAnimationsToQt() const;

    const QQuickWindow& window;
    double elapsedMs = 0;
    bool isInstalled = false;
    /// Known once the window has its scene graph.
    bool isDecided = false;
};

} // namespace wrenfall
