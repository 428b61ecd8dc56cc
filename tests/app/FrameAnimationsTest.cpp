/*
 * Checks that Qt's animations advance by the seconds given to Step() and not by the time that
 * passes, and that FrameAnimations reports when one starts and whether any still runs. Each test
 * first processes events until the shown window has a renderer, and only then builds its
 * FrameAnimations.
 */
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
    // The test is about the software renderer, so it stops here if the environment chose another.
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

    // Steps are in seconds and add up: 0.25 gives 250 ms, and 0.5 more gives 750 of the 1000.
    animations.Step(0.25f);
    EXPECT_EQ(animation.currentTime(), 250);
    animations.Step(0.5f);
    EXPECT_EQ(animation.currentTime(), 750);
}

TEST(FrameAnimationsTest, TellsAtOnceWhenAnAnimationStartsAndWhileAnyRuns)
{
    QQuickWindow window;
    window.resize(64, 64);
    window.show();
    for (int round = 0; round < 100 && !window.rendererInterface(); ++round)
        QCoreApplication::processEvents();
    FrameAnimations animations(window);
    int starts = 0;
    animations.Started = [&] { ++starts; };
    animations.Step(0);
    const auto settle = [&] {
        for (int round = 0; round < 20; ++round)
            QCoreApplication::processEvents();
    };
    settle();
    EXPECT_FALSE(animations.IsAnimating());
    // Starts reported during the setup are set aside, so that the animation below has to add
    // exactly one.
    const int startsAtRest = starts;

    QVariantAnimation animation;
    animation.setDuration(100);
    animation.setStartValue(0.0);
    animation.setEndValue(1.0);
    animation.start();
    settle();
    EXPECT_EQ(starts, startsAtRest + 1) << "before any frame";
    EXPECT_TRUE(animations.IsAnimating());

    // Half a second is past the animation's 100 ms, so this one step ends it. The short steps
    // after it give the end time to be noticed.
    animations.Step(0.5f);
    EXPECT_EQ(animation.state(), QAbstractAnimation::Stopped);
    for (int round = 0; round < 3; ++round) {
        animations.Step(0.02f);
        settle();
    }
    EXPECT_FALSE(animations.IsAnimating()) << "an ended animation leaves the game at rest";
}

} // namespace
} // namespace wrenfall
