#include "engine/time/Clock.h"

#include <ctime>

namespace wrenfall {
namespace {

// Unlike the monotonic clock this one counts while the machine sleeps, and a workshop earns meanwhile.
qint64 MsSinceBoot()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return qint64{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
}

} // namespace

SystemClock::SystemClock() : startMs(MsSinceBoot()) {}

qint64 SystemClock::NowMs() const { return QDateTime::currentMSecsSinceEpoch(); }

qint64 SystemClock::RunningMs() const { return MsSinceBoot() - startMs; }

} // namespace wrenfall
