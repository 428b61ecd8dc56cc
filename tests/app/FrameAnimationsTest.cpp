#include "app/FrameAnimations.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QVariantAnimation>

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

TEST(FrameAnimationsTest, OnTheSoftwareSceneGraphAnimationsMoveOnlyWithTheFrames)
{
    QQuickWindow window;
    window.resize(64, 64);
    window.show();
    for (int round = 0; round < 100 && !window.rendererInterface(); ++round)
        QCoreApplication::processEvents();
    ASSERT_EQ(window.rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
    FrameAnimations animations(window);
    animations.Step(0);

    QVariantAnimation animation;
    animation.setDuration(1000);
    animation.setStartValue(0.0);
    animation.setEndValue(1.0);
    animation.start();
    for (int round = 0; round < 20; ++round)
        QCoreApplication::processEvents();
    EXPECT_EQ(animation.currentTime(), 0) << "Qt's own clock no longer moves them";

    animations.Step(0.25f);
    EXPECT_EQ(animation.currentTime(), 250);
    animations.Step(0.5f);
    EXPECT_EQ(animation.currentTime(), 750);
}

} // namespace
} // namespace wrenfall
