/*
 * Checks that work handed over by several threads waits for the main thread's next frame and then
 * runs in each thread's own order.
 */
#include "support/TestEngine.h"

#include <gmock/gmock.h>

#include <thread>

namespace wrenfall {
namespace {

TEST(MainThreadDispatcherTest, RunsEachThreadsWorkInOrderWithinOneFrame)
{
    TestEngine world;
    std::array<std::vector<int>, 3> done;
    {
        // The threads are joined at the end of this block, so all work is queued before the first
        // check.
        std::vector<std::jthread> threads;
        for (std::vector<int>& list : done) {
            threads.emplace_back([&list] {
                for (int step = 0; step < 3; ++step)
                    MainThreadDispatcher::Execute([&list, step] { list.push_back(step); });
                // Work queued by running work must still run in the same frame, after 0, 1 and 2.
                MainThreadDispatcher::Execute(
                    [&list] { MainThreadDispatcher::Execute([&list] { list.push_back(3); }); });
            });
        }
    }
    EXPECT_THAT(done, testing::Each(testing::IsEmpty()));
    world.Frame();
    EXPECT_THAT(done, testing::Each(testing::ElementsAre(0, 1, 2, 3)));
}

} // namespace
} // namespace wrenfall
