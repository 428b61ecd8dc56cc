#include "engine/time/Routine.h"

#include "engine/Log.h"
#include "engine/time/FrameLoop.h"

namespace wrenfall {

std::function<bool()> NextFrame::Condition() const
{
    return [] { return true; };
}

std::function<bool()> Seconds::Condition() const
{
    // Frame times are floats, so six frames of 1/60 s may add up to a hair less than 0.1 s.
    constexpr double TOLERANCE = 1e-6;
    return [end = FrameLoop::Instance->Time() + duration - TOLERANCE] { return FrameLoop::Instance->Time() >= end; };
}

struct Routines::Run {
    explicit Run(Routine started) : routine(std::move(started)), suspension{routine->handle, {}}
    {
        routine->handle.promise().Root = &suspension;
    }

    void Resume()
    {
        suspension.Waiting.resume();
        if (!routine->handle.done())
            return;
        try {
            routine->await_resume();
        } catch (const std::exception& error) {
            Log::Defect(Format(u"Uncaught in a routine: {0}", error.what()));
        }
        hook.reset();
        suspension = {};
        routine.reset();
    }

    std::optional<Routine> routine;
    detail::Suspension suspension;
    Subscription hook;
};

void Routines::Start(Routine routine)
{
    std::erase_if(runs, [](const auto& run) { return !run->routine; });

    // Whoever resumes a run shares it meanwhile, so a routine may stop itself or destroy its owner.
    const auto run = runs.emplace_back(std::make_shared<Run>(std::move(routine)));
    const auto step = [weakRun = std::weak_ptr(run)](float) {
        if (const auto living = weakRun.lock(); living && living->suspension.IsOver())
            living->Resume();
    };
    run->hook = FrameLoop::Instance->EveryFrame(step, FramePhase::Routines);
    run->Resume();
}

void Routines::StopAll() { std::exchange(runs, {}); }

bool Routines::IsAnyRunning() const
{
    return std::ranges::any_of(runs, [](const auto& run) { return run->routine.has_value(); });
}

} // namespace wrenfall
