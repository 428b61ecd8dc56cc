/*
 * Opens windows in a small layout and follows them through the manager's events and the items that
 * exist. Bind changes the window of the main target and lets time pass in small steps, so a test
 * can stop in the middle of a transition. Other tests call the manager directly, for windows
 * inside windows, missing scenes and a layout made again.
 */
#include "ui/windows/WindowManager.h"

#include "app/Game.h"
#include "support/TestEngine.h"
#include "ui/windows/Window.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

using testing::ElementsAre;

constexpr char LAYOUT[] = R"(
    import QtQuick
    import Wrenfall
    RegisterWindowTarget {
        width: 300
        WindowScene { windowId: "Kept"; preload: true; WindowTransitionHandler { objectName: "Kept" } }
        WindowScene { windowId: "Plain"; Item { objectName: "Plain" } }
        WindowScene { windowId: "Outer"; Item { RegisterWindowTarget { targetId: "Inside"; windowId: "Plain" } } }
    })";

class WindowManagerTest : public testing::Test, public TestEngine {
protected:
    WindowManagerTest()
    {
        Game::PrepareLayouts(qml);
        component.setData(LAYOUT, {});
        MakeLayout();
    }

    void MakeLayout()
    {
        // The new layout is created before reset deletes the old one, so for a moment the targets
        // of both exist.
        layout.reset(qobject_cast<QQuickItem*>(component.create()));
        layout->setParentItem(screen.contentItem());
        Pass(0.2);
    }

    void Bind(const QString& windowId, double seconds = 1)
    {
        layout->setProperty("windowId", windowId);
        Pass(seconds, 0.02f);
    }

    // Finds an item by its objectName and gives null while the window's content is not made, which
    // tells a hidden window from a destroyed one.
    QQuickItem* Made(const QString& name) const { return layout->findChild<QQuickItem*>(name); }

    WindowManager manager;
    QStringList events;
    Subscription opened = manager.WindowOpened.Subscribe([this](Window& window) { events << u'+' + window.WindowId; });
    Subscription closed = manager.WindowClosed.Subscribe([this](Window& window) { events << u'-' + window.WindowId; });
    QQmlEngine qml;
    QQmlComponent component{&qml};
    QQuickWindow screen;
    // Declared last to be destroyed first, while the screen, the engine and the manager still
    // live. The parent item set in MakeLayout does not own it.
    std::unique_ptr<QQuickItem> layout;
};

TEST_F(WindowManagerTest, AReplacementWaitsForTheTransitionAndOnlyPreloadedWindowsAreKept)
{
    ASSERT_TRUE(Made("Kept"));
    EXPECT_FALSE(Made("Plain"));
    Bind("Kept");
    EXPECT_EQ(Made("Kept")->width(), 300);

    Bind("Plain", 0.06);
    // After 0.06 s Kept counts as closed, but Plain is not open yet because the transition is
    // still running.
    EXPECT_THAT(events, ElementsAre("+Kept", "-Kept"));
    Pass(1);
    EXPECT_FALSE(Made("Kept")->isVisible());
    EXPECT_TRUE(Made("Plain")->isVisible());

    Bind("");
    EXPECT_FALSE(Made("Plain"));
}

TEST_F(WindowManagerTest, SwitchingBackDuringATransitionShowsOnlyTheLastChoice)
{
    Bind("Kept");
    Bind("Plain", 0.04);
    Bind("Kept");
    EXPECT_TRUE(Made("Kept")->isVisible());
    EXPECT_EQ(Made("Kept")->opacity(), 1);
    // Plain was chosen for only 0.04 s, and nothing of it may remain once Kept is back.
    EXPECT_FALSE(Made("Plain"));
}

TEST_F(WindowManagerTest, ClosingTakesTheWindowsInsideAlongAndHandsBackTheValue)
{
    QVariant returned;
    manager.OpenWindow("Main", "Outer", &qml, [&](Window&, const QVariant& value) { returned = value; });
    Pass(1);
    EXPECT_EQ(manager.GetUserContextForWindow("Outer"), &qml);
    EXPECT_TRUE(manager.CloseWindow("Outer", 7));
    // The inner window opens after the outer one and closes before it.
    EXPECT_THAT(events, ElementsAre("+Outer", "+Plain", "-Plain", "-Outer"));
    EXPECT_EQ(returned, 7);

    Frame();
    EXPECT_FALSE(manager.HasTarget("Inside"));
    EXPECT_FALSE(manager.OpenWindow("Inside", "Plain"));
}

TEST_F(WindowManagerTest, AMissingSceneAndALayoutMadeAnewLeaveNothingOpen)
{
    // Opening reports success although no scene has this id, but a frame later there is nothing to
    // close.
    EXPECT_TRUE(manager.OpenWindow("Main", "Missing"));
    Frame();
    EXPECT_FALSE(manager.CloseWindow("Missing"));

    Bind("Kept");
    MakeLayout();
    Bind("Kept");
    EXPECT_TRUE(Made("Kept")->isVisible());
}

} // namespace
} // namespace wrenfall
