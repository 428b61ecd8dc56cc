/*
 * Checks coroutines driven by the frame loop: their waits, their errors, their end with the owner
 * and their web requests. The sample routines note numbers in steps as they advance, and each test
 * passes frames and compares the notes, so the order of the numbers is the order of execution.
 */
#include "engine/time/Routine.h"
#include "support/TestEngine.h"

#include <QScopeGuard>

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

using testing::ElementsAre;

struct RoutineTest : testing::Test, TestEngine {
    Task<int> Doubled(int value)
    {
        co_await Seconds{0.5};
        // Thrown only after the wait, so the error has to travel through the co_await to the catch
        // in Count().
        if (value < 0)
            throw Error(u"negative"_s);
        co_return value * 2;
    }

    Routine Count(int value)
    {
        // Notes -1 when the routine's frame is destroyed, whether it ran to its end or was
        // stopped.
        const auto noteEnd = qScopeGuard([this] { steps.push_back(-1); });
        steps.push_back(value);
        co_await NextFrame{};
        try {
            steps.push_back(co_await Doubled(value));
        } catch (const Error&) {
            steps.push_back(0);
        }
    }

    Routine StopEverything()
    {
        co_await NextFrame{};
        // Stops the very routine that is running; 99 would show that it was resumed afterwards.
        routines.StopAll();
        co_await NextFrame{};
        steps.push_back(99);
    }

    // The address is taken by value, as the routine outlives the temporary it is started with.
    Routine Fetch(QString url)
    {
        const HttpRequest request{.Url = url, .TimeoutSeconds = 5};
        const HttpResponse response = co_await Send(request);
        steps.push_back(response.Code);
    }

    std::vector<int> steps;
    // Declared after steps and so destroyed before it: routines stopped then still note their end
    // in steps.
    Routines routines;
};

TEST_F(RoutineTest, RunsAtOnceThenWaitsForFramesAndOtherRoutines)
{
    routines.Start(Count(3));
    routines.Start(Count(-3));
    Pass(0.5);
    // The half second starts only after the first frame, so it is not over yet.
    EXPECT_THAT(steps, ElementsAre(3, -3));
    Frame(0.1f);
    EXPECT_THAT(steps, ElementsAre(3, -3, 6, -1, 0, -1));
    EXPECT_FALSE(routines.IsAnyRunning());
}

TEST_F(RoutineTest, EndsWithItsOwnerEvenWhenItStopsItself)
{
    routines.Start(Count(3));
    routines.Start(StopEverything());
    Pass(2);
    EXPECT_THAT(steps, ElementsAre(3, -1));
}

TEST_F(RoutineTest, AnAnswerComesAfterTheFramesUpdateAndSilenceTimesOut)
{
    Http.On(u"/quick"_s, 200, "");
    Http.Stall(u"/silent"_s);
    Subscription update = Engine.Loop.EveryFrame([this](float) { steps.push_back(1); });
    routines.Start(Fetch(u"http://backend.test/quick"_s));
    routines.Start(Fetch(u"http://backend.test/silent"_s));
    Frame();
    update.reset();
    Pass(4.9);
    EXPECT_THAT(steps, ElementsAre(1, 200));
    Pass(0.2);
    // A request that runs out of time gives the code 0.
    EXPECT_THAT(steps, ElementsAre(1, 200, 0));
}

} // namespace
} // namespace wrenfall
