#include "engine/Display.h"

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

TEST(DisplayTest, TheFirstWindowFitsTheScreenItOpensOn)
{
    const struct {
        QSize Available;
        QSize Expected;
    } cases[]{
        {{1920, 1040}, Display::START_SIZE}, // room to spare
        {{1280, 720}, Display::START_SIZE},  // just fits
        {{800, 480}, Display::MIN_SIZE},     // a small screen is filled, not overrun
        {{1024, 600}, {1024, 600}},          // both sides bounded
        {{1600, 600}, {1280, 600}},          // each side on its own
        {{640, 400}, Display::MIN_SIZE},     // never below what the layouts are made for
        {{}, Display::START_SIZE},           // no screen known yet
    };
    for (const auto& [available, expected] : cases)
        EXPECT_EQ(Display::StartSizeWithin(available), expected) << available.width() << "x" << available.height();
}

} // namespace
} // namespace wrenfall
