#include "app/GameWindow.h"
#include "config/Settings.h"
#include "engine/Engine.h"
#include "support/TestWorld.h"

#include <QGuiApplication>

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

} // namespace
} // namespace wrenfall
