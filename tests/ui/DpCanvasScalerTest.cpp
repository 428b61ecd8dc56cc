/*
 * Checks how the screen's size, its density and a stored preference decide the slider's range, the
 * scale and the pixels per unit.
 */
#include "ui/canvas/DpCanvasScaler.h"

#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

TEST(DpCanvasScalerTest, SuitsTheScreenAndTheStoredChoice)
{
    struct Case {
        QSize Screen;
        float Dpi;
        std::optional<float> Stored;
        float Minimum, Maximum, Scale, PixelsPerUnit;
    };
    // A stored 3 lies above the maximum of 2 and is not clamped to it, but gives 1.4, the middle
    // of 0.8 and 2. A stored 0.9 lies within its range and is kept.
    const Case cases[]{
        {{1920, 1080}, 420, {}, 0.8f, 2, 1.6f, 229.17f},   {{1080, 1920}, 420, {}, 0.8f, 1.35f, 1.275f, 229.17f},
        {{2560, 1600}, 320, {}, 1.0452f, 2, 1.7226f, 125}, {{800, 480}, 240, {}, 0.8f, 1, 0.9524f, 229.17f},
        {{1920, 1080}, 420, 3, 0.8f, 2, 1.4f, 229.17f},    {{1280, 720}, 0, 0.9f, 0.8f, 1.5f, 0.9f, 125},
        {{480, 320}, 0, {}, 0.6f, 0.6f, 0.6f, 166.67f},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(&example - cases);
        // A new engine for each case keeps a stored preference from reaching the next. Screen and
        // preference are set before the scaler is built.
        TestEngine world;
        world.Engine.Display.Size = example.Screen;
        world.Engine.Display.Dpi = example.Dpi;
        if (example.Stored)
            Preferences::Instance->SetFloat("UICanvasScaling", *example.Stored);

        const DpCanvasScaler scaler;
        EXPECT_NEAR(scaler.ScalingSlider().Minimum, example.Minimum, 1e-4);
        EXPECT_NEAR(scaler.ScalingSlider().Maximum, example.Maximum, 1e-4);
        EXPECT_NEAR(DpCanvasScaler::CurrentScaleFactor, example.Scale, 1e-4);
        EXPECT_NEAR(scaler.CurrentReferencePixelsPerUnit, example.PixelsPerUnit, 1e-2);
    }
    // Without a scaler, layouts are drawn unscaled.
    EXPECT_EQ(DpCanvasScaler::CurrentScaleFactor, 1);
}

} // namespace
} // namespace wrenfall
