#pragma once

#include "app/FrameAnimations.h"
#include "app/FramePace.h"
#include "app/FreedMemory.h"
#include "app/Game.h"
#include "app/QuitSignals.h"
#include "engine/audio/Speaker.h"

#include <QElapsedTimer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#include <optional>

namespace wrenfall {

/// The desktop as the game's phone: shows it, steps its frames, pauses it while minimised, and ends the event loop
/// when the game has ended.
class GameWindow final : public QQuickWindow {
public:
    /// Throws `Error` when the game cannot start.
    explicit GameWindow(const Game::Surroundings& surroundings);

    /// Milliseconds from one frame to the next, as the window keeps them now.
    int FrameInterval() const { return frames.interval(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void DescribeMonitor();
    void SetResolution(QSize size, bool isFullScreen);
    void FollowWindowState(Qt::WindowState state);
    void StartFrames();
    void Frame();
    FramePace Pace() const;
    /// Brings the next frame forward when something needs smooth frames again, so that it is not waited for.
    void Hurry();
    void BeginQuit();

    QuitSignals quitSignals{[this] { BeginQuit(); }};
    Speaker speaker;
    QQmlEngine qml;
    Game game;
    Subscription resolutionRequests;
    QElapsedTimer sinceLastFrame;
    QTimer frames;
    FrameAnimations animations{*this};
    Subscription pointerWatch;
    Subscription pointerChanges;
    std::optional<FreedMemory> freedMemory;
};

} // namespace wrenfall
