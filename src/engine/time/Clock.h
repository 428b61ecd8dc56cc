#pragma once

#include <QDateTime>

#include <atomic>

namespace wrenfall {

/// The device's clock. Any thread may read it.
class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since the epoch. The player can set this clock, so it may jump either way.
    virtual qint64 NowMs() const = 0;
    /// Milliseconds since the program started. Never goes back, and counts on while the game is paused.
    virtual qint64 RunningMs() const = 0;

    qint64 NowSeconds() const { return NowMs() / 1000; }
    double RunningSeconds() const { return static_cast<double>(RunningMs()) / 1000; }
    QDateTime LocalNow() const { return QDateTime::fromMSecsSinceEpoch(NowMs()); }
};

class SystemClock final : public Clock {
public:
    SystemClock();

    qint64 NowMs() const override;
    qint64 RunningMs() const override;

private:
    qint64 startMs;
};

/// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(qint64 nowMs = 1'800'000'000'000) : startMs(nowMs) {}

    qint64 NowMs() const override { return startMs + RunningMs(); }
    qint64 RunningMs() const override { return runningMicroseconds / 1000; }

    void Advance(double seconds) { runningMicroseconds += qRound64(seconds * 1e6); }
    /// Changes the date alone, as a player would in the device's settings.
    void SetNowMs(qint64 nowMs) { startMs = nowMs - RunningMs(); }
    /// A new run of the program: the date stays and the running time starts again.
    void RestartProgram() { startMs += runningMicroseconds.exchange(0) / 1000; }

private:
    std::atomic<qint64> startMs;
    std::atomic<qint64> runningMicroseconds = 0;
};

} // namespace wrenfall
