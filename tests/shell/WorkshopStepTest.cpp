/*
 * Feeds StepWorkshops two recorders in place of real workshops and compares the slices and
 * catch-ups that each of them received.
 */
#include "shell/WorkshopStep.h"

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

using namespace testing;

struct RecordingWorkshop {
    void Update(float seconds) { Slices.push_back(seconds); }
    void BigUpdate(float seconds, bool) { CatchUps.push_back(seconds); }

    std::vector<float> Slices;
    std::vector<float> CatchUps;
};

TEST(WorkshopStep, SlicesShortTimesAndCatchesUpOnLongOnes)
{
    // The core's time decides for both workshops: 30 seconds still become 60 slices, while 31
    // become one catch-up, and then the event's 10 do too. The event gets at most one slice per
    // core slice, so 0.25 core seconds use 0.5 of its 100.
    const struct {
        float CoreSeconds, EventSeconds;
        RecordingWorkshop Core, Event;
    } cases[] = {
        {1.25f, 0.75f, {{0.5f, 0.5f, 0.25f}, {}}, {{0.5f, 0.25f}, {}}},
        {0.25f, 100, {{0.25f}, {}}, {{0.5f}, {}}},
        {30, 0, {std::vector(60, 0.5f), {}}, {}},
        {31, 10, {{}, {31}}, {{}, {10}}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.CoreSeconds);
        RecordingWorkshop core, event;
        StepWorkshops(&core, expected.CoreSeconds, &event, expected.EventSeconds);
        EXPECT_THAT(core, FieldsAre(expected.Core.Slices, expected.Core.CatchUps));
        EXPECT_THAT(event, FieldsAre(expected.Event.Slices, expected.Event.CatchUps));
    }
}

} // namespace
} // namespace wrenfall
