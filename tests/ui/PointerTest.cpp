#include "ui/Pointer.h"
#include "ui/KitStage.h"

#include <QMouseEvent>

namespace wrenfall {
namespace {

using Pointers = KitStage;

void MoveTo(QWindow& window, QPointF point)
{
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
        return stage.findChild<QQuickItem*>(QString::fromLatin1(name))->childItems().first()->acceptHoverEvents();
    };
    const auto hovered = [&](const char* name) {
        return stage.findChild<QQuickItem*>(QString::fromLatin1(name))->property("hovered").toBool();
    };
    const auto rest = [&](double seconds) {
        for (double passed = 0; passed < seconds; passed += FRAME_SECONDS)
            Frame();
    };

    {
        const Subscription watching = Pointer::Watch(window);
        MoveTo(window, {50, 50});
        EXPECT_TRUE(hovered("under"));
        rest(Pointer::REST_SECONDS / 2);
        EXPECT_TRUE(Pointer::IsMoving());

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
        rest(Pointer::REST_SECONDS * 2);
        EXPECT_FALSE(takesHover("under"));
    }
    EXPECT_TRUE(Pointer::IsMoving()) << "without a watch, every control takes hover";
    EXPECT_TRUE(takesHover("under"));
}

} // namespace
} // namespace wrenfall
