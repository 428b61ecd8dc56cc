/*
 * Keeps one queue for the whole process, which any thread may fill and the dispatcher empties from
 * its frame handler.
 */
#include "engine/MainThreadDispatcher.h"

#include "engine/time/FrameLoop.h"

#include <deque>
#include <mutex>

namespace wrenfall {
namespace {

std::mutex queueLock;
std::deque<Routine> routineQueue;

// The lock is released on return, before the routine starts, so a routine may itself queue work
// without a deadlock.
std::optional<Routine> TakeOldest()
{
    const std::scoped_lock lock(queueLock);
    if (routineQueue.empty())
        return std::nullopt;
    Routine oldest = std::move(routineQueue.front());
    routineQueue.pop_front();
    return oldest;
}

Routine Run(std::function<void()> action)
{
    action();
    co_return;
}

} // namespace

MainThreadDispatcher::MainThreadDispatcher()
{
    update = FrameLoop::Instance->EveryFrame([this](float) {
        while (auto routine = TakeOldest())
            routines.Start(std::move(*routine));
    });
}

// The queue outlives the dispatcher, so leftovers would otherwise start under the next one.
MainThreadDispatcher::~MainThreadDispatcher()
{
    while (TakeOldest()) {
    }
}

void MainThreadDispatcher::ExecuteCoroutineOnMainThread(Routine routine)
{
    const std::scoped_lock lock(queueLock);
    routineQueue.push_back(std::move(routine));
}

void MainThreadDispatcher::Execute(std::function<void()> action)
{
    ExecuteCoroutineOnMainThread(Run(std::move(action)));
}

} // namespace wrenfall
