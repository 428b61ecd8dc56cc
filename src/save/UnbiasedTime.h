#pragma once

#include "engine/Singleton.h"
#include "engine/time/Routine.h"

#include <QDateTime>

namespace wrenfall {

/// A clock that the player cannot set: it counts from the first network time that this installation received.
/// Without a network it goes on from the last network time and the age of the file that holds it.
class UnbiasedTime : public Singleton<UnbiasedTime> {
public:
    /// Starts the first request.
    UnbiasedTime();

    /// A request has ended, with any outcome. Until then the time is 0.
    bool Initialized() const { return initialized; }
    /// The last request failed, or there has never been an answer.
    bool Failed() const { return failed; }

    /// Milliseconds since the first network time.
    qint64 Time() const;
    double TimeInSeconds() const { return static_cast<double>(Time()) / 1000; }
    /// `Time`, counted from the start of 1900.
    QDateTime DateTime() const;
    /// Milliseconds since the clock was last anchored.
    qint64 TimeSinceLastUpdate() const;
    qint64 AbsSecondsOfLastNetworkTime() const;

    /// Seconds since the epoch.
    qint64 FirstNetworkTime() const { return firstNetworkTime; }
    qint64 LastNetworkTime() const { return lastNetworkTime; }

    /// Starts a request unless one runs.
    void GetTime();
    /// Asks again once the wait after the last failure is over. Screens call it in every frame while there is no
    /// connection, so it keeps to the waits that `Update` keeps.
    void Initialize();
    /// Moves the first network time, and so the clock the other way; 0 forgets every network time.
    void SetTime(double timeDiffInSeconds);

    /// Raised with success and `Time` for each network time received.
    Event<bool, qint64> OnTimeReceive;

private:
    void Update();
    /// False when the game plays without any server: the clock then runs on the time stamp alone.
    static bool HasTimeHost();
    bool IsRetryDue() const;
    void BackOff();
    Routine Request();
    void Anchor(qint64 networkTime);
    void AnchorOnTimeStamp();
    void ForgetTimes();
    void StoreFirstNetworkTime() const;

    qint64 firstNetworkTime;
    qint64 lastNetworkTime;
    /// The running time at the last anchoring, and the age of the time stamp then: milliseconds.
    qint64 lastUpdatedGameTime;
    qint64 fileDiffTime = 0;
    bool failed;
    bool initialized = false;
    bool isUpdating = false;
    /// Every second failure in a row waits, which spaces the requests out while there is no network.
    bool waitsAfterFailure = false;
    /// Failures in a row, and the running time in milliseconds before which a failed clock does not ask again.
    int failuresInARow = 0;
    std::optional<bool> trackedFailed;
    qint64 nextRetryMs = 0;

    Subscription everyFrame;
    Subscription onFocus;
    Routines routines;
};

} // namespace wrenfall
