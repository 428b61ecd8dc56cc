/*
 * Sends hand-made mouse, wheel, key, touch and gesture events to the window, and checks both what
 * Pointer answers and whether the controls on the stage take hover. A watch lasts as long as the
 * Subscription that Pointer::Watch returns, so the tests hold one while they send events. They let
 * a rest pass by running frames, and check what an event must do at once right after sendEvent,
 * with no frame between.
 */
#include "ui/Pointer.h"
#include "ui/KitStage.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QTouchEvent>
#include <QWheelEvent>

#include <functional>
#include <memory>
#include <vector>

namespace wrenfall {
namespace {

using Pointers = KitStage;

/// Whether the control's own hover follows the pointer now.
bool TakesHover(const QQuickItem& control)
{
    // The handler is found by its class name, as Qt keeps its type out of the public headers. Only
    // direct children are searched, and the first match answers.
    for (const QObject* child : control.children()) {
        if (child->inherits("QQuickHoverHandler"))
            return child->property("enabled").toBool();
    }
    // Marks the test as failed but lets it go on: an ASSERT cannot stand in a function that
    // returns a value.
    ADD_FAILURE() << "a control without its hover";
    return false;
}

void MoveTo(QWindow& window, QPointF point)
{
    // One point serves as the local, scene and global position. No button is held, so this is
    // hover and not a drag.
    QMouseEvent move(QEvent::MouseMove, point, point, point, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &move);
}

TEST_F(Pointers, WhileThePointerRestsOnlyTheControlUnderItTakesHover)
{
    QQuickItem& stage = Show(R"(Item {
        width: 400; height: 100
        Pressable { objectName: "under"; width: 100; height: 100 }
        Pressable { objectName: "beside"; x: 200; width: 100; height: 100 }
    })");
    const auto takesHover = [&](const char* name) {
        return TakesHover(*stage.findChild<QQuickItem*>(QString::fromLatin1(name)));
    };
    const auto hovered = [&](const char* name) {
        return stage.findChild<QQuickItem*>(QString::fromLatin1(name))->property("hovered").toBool();
    };
    // Runs whole frames, so a rest may last up to a frame longer than asked, but not shorter.
    const auto rest = [&](double seconds) {
        for (double passed = 0; passed < seconds; passed += FRAME_SECONDS)
            Frame();
    };

    {
        // The watch ends with this inner block while the stage lives on, for the two checks after
        // the brace.
        const Subscription watching = Pointer::Watch(window);
        MoveTo(window, {50, 50});
        EXPECT_TRUE(hovered("under"));
        rest(Pointer::REST_SECONDS / 2);
        EXPECT_TRUE(Pointer::IsMoving());

        // With the half before it, this makes 1.5 times REST_SECONDS since the last movement.
        rest(Pointer::REST_SECONDS);
        EXPECT_FALSE(Pointer::IsMoving());
        EXPECT_TRUE(takesHover("under"));
        EXPECT_TRUE(hovered("under"));
        EXPECT_FALSE(takesHover("beside"));

        // The next movement reaches the control that it comes to.
        MoveTo(window, {250, 50});
        EXPECT_TRUE(Pointer::IsMoving());
        EXPECT_TRUE(hovered("beside"));
        EXPECT_FALSE(hovered("under"));
        // The pointer is now at x = 250 and "under" spans 0 to 100, so this time "under" is the
        // one to lose its hover.
        rest(Pointer::REST_SECONDS * 2);
        EXPECT_FALSE(takesHover("under"));
    }
    EXPECT_TRUE(Pointer::IsMoving()) << "without a watch, every control takes hover";
    EXPECT_TRUE(takesHover("under"));
}

TEST_F(Pointers, APressAWheelOrAKeyUnderARestingPointerLetsTheControlsTakeHoverAgain)
{
    // What a press opens, a wheel scrolls or a key brings up under the resting pointer takes hover from the next frame.
    QQuickItem& stage = Show(R"(Item {
        width: 400; height: 100
        Pressable { objectName: "beside"; x: 200; width: 100; height: 100 }
    })");
    // Outside "beside", which spans x = 200 to 300: at rest that control takes no hover, so a
    // later true comes from the input and not from its place.
    const QPointF at{50, 50};
    // Functions that make the events, as a braced list copies its elements and a unique_ptr cannot
    // be copied.
    const std::vector<std::function<std::unique_ptr<QEvent>()>> inputs{
        [&] {
            return std::make_unique<QMouseEvent>(QEvent::MouseButtonPress, at, at, at, Qt::LeftButton, Qt::LeftButton,
                                                 Qt::NoModifier);
        },
        [&] {
            return std::make_unique<QMouseEvent>(QEvent::MouseButtonRelease, at, at, at, Qt::LeftButton, Qt::NoButton,
                                                 Qt::NoModifier);
        },
        [&] {
            return std::make_unique<QWheelEvent>(at, at, QPoint{}, QPoint{0, 120}, Qt::NoButton, Qt::NoModifier,
                                                 Qt::NoScrollPhase, false);
        },
        [] { return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier); },
        // A finger that goes on dragging, and a pinch on a touchpad, bring no mouse events.
        [] { return std::make_unique<QTouchEvent>(QEvent::TouchUpdate); },
        [&] {
            return std::make_unique<QNativeGestureEvent>(
                Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(), 2, at, at, at, 0.1, QPointF{});
        },
    };
    const Subscription watching = Pointer::Watch(window);
    MoveTo(window, at);
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        // Each input sets the pointer moving again, so every round needs its own full rest.
        for (double passed = 0; passed < Pointer::REST_SECONDS * 1.5; passed += FRAME_SECONDS)
            Frame();
        // Without this, the checks below could pass on what the input before had left.
        ASSERT_FALSE(Pointer::IsMoving()) << i;
        // sendEvent does not take the event over, so it stays owned here.
        const std::unique_ptr<QEvent> input = inputs[i]();
        QCoreApplication::sendEvent(&window, input.get());
        EXPECT_TRUE(Pointer::IsMoving()) << i;
        EXPECT_TRUE(TakesHover(*stage.findChild<QQuickItem*>(u"beside"_s))) << i;
    }
}

TEST_F(Pointers, AFingerIsDownFromItsTouchUntilItLiftsOrTheWatchEnds)
{
    struct Touch {
        QEvent::Type Type;
        bool Down;
    };
    // Declared ahead of the loop because the touch events keep a pointer to it.
    const QPointingDevice finger(u"finger"_s, 1, QInputDevice::DeviceType::TouchScreen,
                                 QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 1, 0);
    const QPointF at{50, 50};
    Subscription watching = Pointer::Watch(window);
    // Two touches finish, one by its end and one by a cancel. The last begins and is left down,
    // for the end of the watch to clear.
    for (const Touch& touch :
         {Touch{QEvent::TouchBegin, true}, Touch{QEvent::TouchUpdate, true}, Touch{QEvent::TouchEnd, false},
          Touch{QEvent::TouchBegin, true}, Touch{QEvent::TouchCancel, false}, Touch{QEvent::TouchBegin, true}}) {
        const QEventPoint::State state = touch.Type == QEvent::TouchBegin ? QEventPoint::Pressed
            : touch.Type == QEvent::TouchUpdate                           ? QEventPoint::Updated
                                                                          : QEventPoint::Released;
        QTouchEvent event(touch.Type, &finger, Qt::NoModifier, {QEventPoint(0, state, at, at)});
        QCoreApplication::sendEvent(&window, &event);
        EXPECT_EQ(Pointer::AreFingersDown(), touch.Down) << touch.Type;
    }
    watching.reset();
    EXPECT_FALSE(Pointer::AreFingersDown()) << "a window no longer watched holds no finger";
}

} // namespace
} // namespace wrenfall
