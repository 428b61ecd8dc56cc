#pragma once

#include "engine/time/Clock.h"

namespace wrenfall {

/// Measures running time, except while it is stopped. It starts when it is made.
class Stopwatch {
public:
    explicit Stopwatch(const Clock& clock) : clock(clock), startMs(clock.RunningMs()) {}

    qint64 ElapsedMs() const { return earlierMs + (isRunning ? clock.RunningMs() - startMs : 0); }

    void Start() { Set(ElapsedMs(), true); }
    void Stop() { Set(ElapsedMs(), false); }
    void Restart() { Set(0, true); }

private:
    void Set(qint64 elapsedMs, bool runs)
    {
        earlierMs = elapsedMs;
        startMs = clock.RunningMs();
        isRunning = runs;
    }

    const Clock& clock;
    qint64 startMs;
    qint64 earlierMs = 0;
    bool isRunning = true;
};

} // namespace wrenfall
