/*
 * Steps the game by one frame: the time moves on, the hooks run phase by phase, and the retired
 * objects are deleted last. Hooks are held weakly, so one ends when its subscriber lets go, and
 * its entry is swept out after its phase has run.
 */
#include "engine/time/FrameLoop.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>

namespace wrenfall {

FrameLoop::~FrameLoop() { Shutdown(); }

void FrameLoop::Step(float deltaSeconds)
{
    deltaTime = deltaSeconds;
    time += deltaSeconds;
    ++frameCount;

    // Counted before any hook runs, so one added during this frame, even to a later phase, first
    // runs in the next.
    std::array<std::size_t, std::tuple_size_v<decltype(hooks)>> countsAtStart;
    std::ranges::transform(hooks, countsAtStart.begin(), [](const auto& phase) { return phase.size(); });
    for (std::size_t phase = 0; phase < hooks.size(); ++phase)
        RunHooks(hooks[phase], countsAtStart[phase]);
    DeleteRetired();
}

bool FrameLoop::IsBeat(double perSecond) const
{
    // At 30 beats, a frame from 0.04 to 0.06 s goes from 1.2 to 1.8 and is none; the next, to 0.08
    // s, reaches 2.4 and is one.
    return std::floor(time * perSecond) != std::floor((time - deltaTime) * perSecond);
}

bool FrameLoop::IsTweening() const
{
    return std::ranges::any_of(hooks[static_cast<std::size_t>(FramePhase::Animation)],
                               [](const auto& hook) { return !hook.expired(); });
}

Subscription FrameLoop::EveryFrame(Hook hook, FramePhase phase)
{
    auto subscription = std::make_shared<Hook>(std::move(hook));
    hooks[static_cast<std::size_t>(phase)].push_back(subscription);
    return subscription;
}

void FrameLoop::Retire(QObject* object)
{
    if (Instance && !Instance->isShutDown)
        Instance->retired.emplace_back(object);
    else
        delete object;
}

void FrameLoop::Shutdown()
{
    DeleteRetired();
    isShutDown = true;
}

void FrameLoop::RunHooks(std::vector<std::weak_ptr<Hook>>& phaseHooks, std::size_t count)
{
    // By index, because a hook may add others.
    for (std::size_t i = 0; i < count; ++i) {
        try {
            if (const auto hook = phaseHooks[i].lock())
                (*hook)(deltaTime);
        } catch (const std::exception& error) {
            Log::Defect(Format(u"Uncaught in a frame: {0}", error.what()));
        }
    }
    std::erase_if(phaseHooks, [](const auto& hook) { return hook.expired(); });
}

void FrameLoop::DeleteRetired()
{
    while (!retired.empty()) {
        // Taken off the queue before it is deleted, since its destructor may retire more. The
        // pointer is null when something else has deleted the object already.
        QObject* object = retired.front();
        retired.pop_front();
        delete object;
    }
}

} // namespace wrenfall
