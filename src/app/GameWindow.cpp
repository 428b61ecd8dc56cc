#include "app/GameWindow.h"

#include "engine/io/Assets.h"
#include "engine/time/FrameLoop.h"
#include "ui/Pointer.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQuickItem>
#include <QScreen>

namespace wrenfall {
namespace {

/// After a hitch, animations and waits go on from where they stood. The workshops keep time by the clock.
constexpr float MAX_FRAME_SECONDS = 1.0f / 3;

constexpr QSize LARGER_RESOLUTIONS[]{{1600, 900}, {1920, 1080}, {2560, 1440}, {3840, 2160}};

} // namespace

GameWindow::GameWindow(const Game::Surroundings& surroundings) : game(surroundings)
{
    setTitle(u"Wrenfall"_s);
    setIcon(QIcon(Assets::ResourceName(u"icon/wrenfall.svg"_s)));
    setMinimumSize(Display::MIN_SIZE);
    // A window larger than a small screen would hide its own buttons past the screen's edge.
    const QSize startSize = Display::StartSizeWithin(screen() ? screen()->availableSize() : QSize());
    resize(startSize);
    contentItem()->setSize(startSize);
    DescribeMonitor();

    Engine& engine = *Engine::Instance;
    engine.Audio.Connect(speaker);
    resolutionRequests =
        engine.Display.ResolutionRequested.Subscribe(std::bind_front(&GameWindow::SetResolution, this));
    // The timer is the context because it goes before the game does, and the window after it.
    connect(this, &QWindow::windowStateChanged, &frames, [this](Qt::WindowState state) { FollowWindowState(state); });
    connect(this, &QWindow::screenChanged, &frames, [this] { DescribeMonitor(); });
    game.Show(qml, *contentItem());

    frames.setTimerType(Qt::PreciseTimer);
    frames.callOnTimeout([this] { Frame(); });
    StartFrames();
    pointerWatch = Pointer::Watch(*this);
    pointerChanges = Pointer::OnChange([this] { Hurry(); });
    animations.Started = [this] { Hurry(); };
    freedMemory.emplace([this] {
        const FramePace pace = Pace();
        if (pace.IsAnimating || QGuiApplication::mouseButtons() != Qt::NoButton || Pointer::AreFingersDown())
            return FreedMemory::Moment::Moving;
        return pace.IsAtRest() ? FreedMemory::Moment::AtRest : FreedMemory::Moment::Still;
    });
}

void GameWindow::closeEvent(QCloseEvent*) { BeginQuit(); }

void GameWindow::DescribeMonitor()
{
    if (!screen())
        return;
    Display& display = Engine::Instance->Display;
    display.Dpi = static_cast<float>(screen()->logicalDotsPerInch());
    display.Resolutions = {Display::MIN_SIZE, Display::START_SIZE};
    std::ranges::copy_if(LARGER_RESOLUTIONS, std::back_inserter(display.Resolutions),
                         [monitor = screen()->size()](QSize size) { return size.boundedTo(monitor) == size; });
}

void GameWindow::SetResolution(QSize size, bool isFullScreen)
{
    setWindowState(isFullScreen ? Qt::WindowFullScreen : Qt::WindowNoState);
    if (!isFullScreen)
        resize(size);
}

void GameWindow::FollowWindowState(Qt::WindowState state)
{
    if (Engine::Instance->QuitRequested)
        return;
    Engine::Instance->Display.IsFullScreen = state == Qt::WindowFullScreen;
    const bool isMinimised = state == Qt::WindowMinimized;
    game.SetPaused(isMinimised);
    if (isMinimised)
        frames.stop();
    else
        StartFrames();
}

void GameWindow::StartFrames()
{
    if (frames.isActive())
        return;
    sinceLastFrame.start();
    frames.start(Pace().Interval());
}

FramePace GameWindow::Pace() const
{
    const Display& display = Engine::Instance->Display;
    return {.TargetFrameRate = display.TargetFrameRate,
            .VSyncCount = display.VSyncCount,
            .IsInputRecent = Pointer::IsMoving(),
            .IsAnimating = animations.IsAnimating() || FrameLoop::Instance->IsTweening()};
}

void GameWindow::Hurry()
{
    if (!frames.isActive())
        return;
    const int interval = Pace().Interval();
    if (interval >= frames.interval())
        return;
    // The frame comes a full frame's time after the last one, or now if that has passed.
    // That frame sets the timer's interval back to the pace's.
    const auto sinceLast = static_cast<int>(sinceLastFrame.elapsed());
    frames.start(std::max(interval - sinceLast, 0));
}

void GameWindow::Frame()
{
    const float seconds = std::min(static_cast<float>(sinceLastFrame.nsecsElapsed()) / 1e9f, MAX_FRAME_SECONDS);
    sinceLastFrame.start();
    game.Step(seconds);
    animations.Step(seconds);

    const Engine& engine = *Engine::Instance;
    const int interval = Pace().Interval();
    if (interval != frames.interval())
        frames.setInterval(interval);

    if (!engine.QuitRequested)
        return;
    hide();
    if (game.TryQuit()) {
        frames.stop();
        QCoreApplication::exit();
    }
}

void GameWindow::BeginQuit()
{
    // What is still under way needs frames to finish, even behind a minimised window.
    if (!std::exchange(Engine::Instance->QuitRequested, true))
        StartFrames();
}

} // namespace wrenfall
