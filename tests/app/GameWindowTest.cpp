#include "app/GameWindow.h"
#include "config/Settings.h"
#include "engine/Engine.h"
#include "engine/time/FrameLoop.h"
#include "screens/meta/MetaContext.h"
#include "screens/meta/options/OptionsContext.h"
#include "shell/Ingame.h"
#include "support/TestGame.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QTest>
#include <QVariantAnimation>

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

/// Lets the window system's events reach the window.
template <class Condition>
bool Settle(Condition condition)
{
    for (int round = 0; round < 100 && !condition(); ++round)
        QCoreApplication::processEvents();
    return condition();
}

TEST(GameWindowTest, MinimisingPausesTheGameAndLosesTheFocusUntilTheWindowIsBack)
{
    TestWorld world;
    Settings settings;
    settings.Offline = true;
    GameWindow window({world.Folder.path(), settings, world.Clock, world.Random, world.Http, {}});
    std::vector<bool> paused;
    std::vector<bool> focused;
    const Subscription pauses = Engine::Instance->PauseChanged.Subscribe([&](bool value) { paused.push_back(value); });
    const Subscription focus = Engine::Instance->FocusChanged.Subscribe([&](bool value) { focused.push_back(value); });
    window.show();

    window.setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(Settle([&] { return !paused.empty(); }));
    EXPECT_EQ(paused, std::vector{true});
    EXPECT_EQ(focused, std::vector{false});

    window.setWindowState(Qt::WindowNoState);
    ASSERT_TRUE(Settle([&] { return paused.size() == 2; }));
    EXPECT_EQ(paused, (std::vector{true, false}));
    EXPECT_EQ(focused, (std::vector{false, true}));
}

/// Lets the window's own timer step the game until `condition` holds after a frame, for at most `frames` frames.
template <class Condition>
bool FramesUntil(Condition condition, int frames = 600)
{
    for (int frame = 0; frame < frames; ++frame) {
        const quint64 count = FrameLoop::Instance->FrameCount();
        while (FrameLoop::Instance->FrameCount() == count)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (condition())
            return true;
    }
    return false;
}

bool NextFrame()
{
    return FramesUntil([] { return true; }, 1);
}

/// Through the window system, as a player's hand does, past the window's edge, so that no tooltip opens. Each time to
/// another place: a move to where the pointer is is no move.
void MoveTheMouse(QWindow& window)
{
    static int moves = 0;
    QTest::mouseMove(&window, {-50 - ++moves, -50}, 0);
}

/// Lets what was started get as far as Qt's animation clock, without a frame of the game's.
void SettleEvents()
{
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
}

/// What a layout's pulse that loops for ever is to the window.
struct LoopingAnimation : QVariantAnimation {
    LoopingAnimation()
    {
        setDuration(500);
        setStartValue(0.0);
        setEndValue(1.0);
        setLoopCount(-1);
    }
};

TEST(GameWindowTest, TheFrameTimerStepsTheGameAtTheRateThatWhatShowsAndTheOptionsAskFor)
{
    // A player whose tutorial is behind them, whose game comes in from the backend as it does on the desktop.
    TestGame played;
    played.PlayAs({.Level = 8});
    played.Quit();
    Settings settings = played.Settings;
    settings.BackendUrl = played.Server.Url();
    GameWindow window({played.Folder.path(), settings, played.Clock, played.Random, played.Http, {}});
    window.show();
    const auto interval = [&] { return window.FrameInterval(); };
    const auto atRest = [&](int expected) { return FramesUntil([&] { return interval() == expected; }); };

    // What the layouts show is hidden, so that only what this test runs moves: a tooltip that the first hover opened
    // would follow its element on every frame.
    window.contentItem()->setVisible(false);

    // Once the game has come in and nothing has moved for a second, it is stepped on its beats.
    ASSERT_TRUE(atRest(33)) << interval();

    MoveTheMouse(window);
    EXPECT_LE(interval(), 16) << "input brings the next frame forward, not only the one after it";
    ASSERT_TRUE(NextFrame());
    EXPECT_EQ(interval(), 16);
    ASSERT_TRUE(atRest(33)) << interval();

    {
        LoopingAnimation pulse;
        pulse.start();
        SettleEvents();
        EXPECT_LE(interval(), 16) << "a starting animation brings the next frame forward";
        ASSERT_TRUE(NextFrame());
        EXPECT_EQ(interval(), 16);
        ASSERT_TRUE(FramesUntil([] { return true; }, 90));
        EXPECT_EQ(interval(), 16) << "for as long as it runs";
    }
    ASSERT_TRUE(atRest(33)) << interval();

    // "Save energy" switched on while the game runs: at most 30 frames a second whatever runs, and every second beat
    // at rest.
    OptionsContext& options = *Ingame::Instance->MetaContext->OptionsContext;
    options.OnSaveEnergyChanged(true);
    ASSERT_TRUE(NextFrame());
    EXPECT_EQ(interval(), 66);
    MoveTheMouse(window);
    ASSERT_TRUE(NextFrame());
    EXPECT_EQ(interval(), 33);
    {
        LoopingAnimation pulse;
        pulse.start();
        ASSERT_TRUE(FramesUntil([] { return true; }, 40));
        EXPECT_EQ(interval(), 33);
    }
    ASSERT_TRUE(atRest(66)) << interval();

    // And off again: the player's full rate comes back.
    options.OnSaveEnergyChanged(false);
    ASSERT_TRUE(NextFrame());
    EXPECT_EQ(interval(), 33);
    MoveTheMouse(window);
    ASSERT_TRUE(NextFrame());
    EXPECT_EQ(interval(), 16);
}

} // namespace
} // namespace wrenfall
