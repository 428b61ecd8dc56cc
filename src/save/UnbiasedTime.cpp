/*
 * Builds a clock from the distance between the first and the last network time, the age of the
 * stored time stamp and the running time since the last anchoring. The constructor, the frame
 * loop, a regained focus and `Initialize` all lead to `GetTime`, which lets one `Request` run at a
 * time. A request ends in `Anchor` when a time came, or in `AnchorOnTimeStamp` and `BackOff` when
 * none did. Both anchorings set `lastUpdatedGameTime` and `fileDiffTime` together, since `Time`
 * adds up what the two describe. A network time of 0 stands for none throughout.
 */
#include "save/UnbiasedTime.h"

#include "analytics/Tracking.h"
#include "config/Settings.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/io/Http.h"
#include "save/SaveFiles.h"

namespace wrenfall {
namespace {

constexpr qint64 REFRESH_INTERVAL_MS = 300'000;
/// While no network time comes, the waits between requests double from the first up to the refresh interval.
constexpr qint64 FIRST_RETRY_MS = 1000;
constexpr double TIMEOUT_SECONDS = 2;
/// Far beyond any real date, and small enough to be counted in milliseconds.
constexpr qint64 MAX_EPOCH_SECONDS = qint64{1} << 48;

const QString FIRSTNETWORKTIME_KEY = u"FirstNetworkTime"_s;
const QString TIME_STAMP_FILE = u"tmstmp.dat"_s;

qint64 RunningMs() { return Engine::Instance->Clock.RunningMs(); }

// Rejects empty text, negative numbers and anything from the limit up. A plain 0 passes, but the
// callers treat it like a failure.
std::optional<qint64> ParseSeconds(const QString& text)
{
    bool isNumber = false;
    const qint64 seconds = text.toLongLong(&isNumber);
    return isNumber && seconds >= 0 && seconds < MAX_EPOCH_SECONDS ? std::optional(seconds) : std::nullopt;
}

/// Seconds since the epoch; 0 on any failure.
Task<qint64> FetchNetworkTime()
{
    const Settings& settings = *GameSettings::Instance;
    const HttpRequest request{.Url = settings.Address(settings.TimeHost) + u"/dev/time"_s,
                              .TimeoutSeconds = TIMEOUT_SECONDS};
    const HttpResponse response = co_await Send(request);
    if (!response.IsSuccess()) {
        Log::Error(u"Connection error while getting network time..."_s);
        co_return 0;
    }
    const auto seconds = ParseSeconds(response.Text());
    if (seconds)
        Log::Info(Format(u"Received network time: {0}", *seconds));
    else
        Log::Error(u"The network time is no number"_s);
    co_return seconds.value_or(0);
}

} // namespace

// With no stored first time the clock starts as failed, and since `nextRetryMs` is 0 a retry
// counts as due from the start.
UnbiasedTime::UnbiasedTime()
    : firstNetworkTime(ParseSeconds(Preferences::Instance->GetString(FIRSTNETWORKTIME_KEY)).value_or(0)),
      lastNetworkTime(firstNetworkTime), lastUpdatedGameTime(RunningMs()), failed(firstNetworkTime == 0),
      everyFrame(FrameLoop::Instance->EveryFrame([this](float) { Update(); })),
      onFocus(Engine::Instance->FocusChanged.Subscribe([this](bool hasFocus) {
          if (hasFocus)
              GetTime();
      }))
{
    Log::Info(Format(u"First network time: {0}", firstNetworkTime));
    GetTime();
}

qint64 UnbiasedTime::Time() const
{
    // With a first time of 1000 s, a last one of 1600 s, a file age of 5000 ms and 2000 ms since
    // the anchoring, this gives 600000 + 5000 + 2000 = 607000.
    return initialized ? AbsSecondsOfLastNetworkTime() * 1000 + fileDiffTime + TimeSinceLastUpdate() : 0;
}

QDateTime UnbiasedTime::DateTime() const { return QDate(1900, 1, 1).startOfDay(Qt::UTC).addMSecs(Time()); }

qint64 UnbiasedTime::TimeSinceLastUpdate() const { return RunningMs() - lastUpdatedGameTime; }

qint64 UnbiasedTime::AbsSecondsOfLastNetworkTime() const
{
    // `SetTime` can push the first time past the last one; the distance then counts as 0 instead
    // of running negative.
    return std::max<qint64>(lastNetworkTime - firstNetworkTime, 0);
}

bool UnbiasedTime::HasTimeHost()
{
    const Settings& settings = *GameSettings::Instance;
    return !settings.Address(settings.TimeHost).isEmpty();
}

void UnbiasedTime::GetTime()
{
    if (!HasTimeHost()) {
        // Nothing to ask: the clock goes on from the time stamp, as after a failed request.
        if (!initialized)
            AnchorOnTimeStamp();
        // `failed` stays true here, so `Update` must also check for a host, or it would come back
        // in every frame.
        initialized = failed = true;
        return;
    }
    // Stays set until `Request` has finished, its wait included, so calls in between start
    // nothing.
    if (std::exchange(isUpdating, true))
        return;
    Log::Info(u"Requesting time from server!"_s);
    routines.Start(Request());
}

void UnbiasedTime::SetTime(double timeDiffInSeconds)
{
    const qint64 diff = std::min(Saturate<qint64>(std::abs(timeDiffInSeconds)), MAX_EPOCH_SECONDS);
    if (timeDiffInSeconds == 0)
        return ForgetTimes();

    if (timeDiffInSeconds > 0) {
        Log::Info(Format(u"Increase first network time from {0} by {1}", firstNetworkTime, diff));
        // A later start makes the clock show less: with 1000 s, a last time of 5000 s and a
        // difference of 600, the distance shrinks from 4000 s to 3400 s.
        firstNetworkTime += diff;
    } else if (firstNetworkTime >= diff) {
        Log::Info(Format(u"Decrease first network time based on firstNetworkTime {0} by {1}", firstNetworkTime, diff));
        firstNetworkTime -= diff;
    } else if (lastNetworkTime >= diff) {
        Log::Info(Format(u"Decrease first network time based on lastNetworkTime {0} by {1}", firstNetworkTime, diff));
        firstNetworkTime = lastNetworkTime - diff;
    } else {
        Log::Info(Format(u"Decrease first network time to zero, diff: {0}", diff));
        firstNetworkTime = lastNetworkTime = 0;
    }
    StoreFirstNetworkTime();
}

void UnbiasedTime::Initialize()
{
    if (!failed || IsRetryDue())
        GetTime();
}

bool UnbiasedTime::IsRetryDue() const { return failed && RunningMs() >= nextRetryMs; }

void UnbiasedTime::Update()
{
    // The two cases exclude each other: a failed clock follows the back-off, a working one the age
    // of its last anchoring.
    if ((IsRetryDue() || (!failed && TimeSinceLastUpdate() > REFRESH_INTERVAL_MS)) && HasTimeHost())
        GetTime();
}

void UnbiasedTime::BackOff()
{
    // The waits run 1000, 2000, 4000 and so on to 256000 ms; the tenth would be 512000 and is cut
    // to 300000. The bound of 16 keeps the shift valid however long the failures go on.
    const qint64 wait = FIRST_RETRY_MS << std::min(failuresInARow, 16);
    ++failuresInARow;
    nextRetryMs = RunningMs() + std::min(wait, REFRESH_INTERVAL_MS);
}

Routine UnbiasedTime::Request()
{
    const qint64 networkTime = co_await FetchNetworkTime();
    failed = networkTime == 0;
    // A user property: only a change is news.
    if (std::exchange(trackedFailed, failed) != failed)
        Tracking::Manager().TrackUnbiasedTime(failed ? u"UserTime"_s : u"WebTime"_s);
    if (failed) {
        // The first failure in a row passes straight through, the second waits a second, the third
        // does not. `isUpdating` holds during the wait, and the back-off is counted from its end.
        if (waitsAfterFailure)
            co_await Seconds{1};
        waitsAfterFailure = !waitsAfterFailure;
        AnchorOnTimeStamp();
        BackOff();
    } else {
        waitsAfterFailure = false;
        failuresInARow = 0;
        Anchor(networkTime);
    }
    // Both flags change before the event is raised, so a listener can start a new request and
    // `Time` no longer answers 0.
    isUpdating = false;
    initialized = true;
    if (!failed)
        OnTimeReceive.Raise(true, Time());
}

void UnbiasedTime::Anchor(qint64 networkTime)
{
    lastNetworkTime = networkTime;
    lastUpdatedGameTime = RunningMs();
    // Whether or not the file can be written: an age left over from the time offline would now count twice.
    fileDiffTime = 0;
    // True on the first answer ever and after `ForgetTimes`; the distance then starts at 0.
    if (firstNetworkTime == 0) {
        firstNetworkTime = networkTime;
        StoreFirstNetworkTime();
        Log::Info(Format(u"Set first network time to {0}", firstNetworkTime));
    }
    try {
        // Writing also renews the file's age, which `AnchorOnTimeStamp` later adds to the time
        // inside. If it fails, the anchor in memory still holds.
        Engine::Instance->Files.Write(TIME_STAMP_FILE, QByteArray::number(lastNetworkTime));
    } catch (const FileError& error) {
        Log::Warning(u"Save network time error: "_s + error.Message());
    }
}

void UnbiasedTime::AnchorOnTimeStamp()
{
    fileDiffTime = 0;
    try {
        const auto content = Engine::Instance->Files.Read(TIME_STAMP_FILE);
        if (!content)
            return;
        const auto stored = ParseSeconds(QString::fromUtf8(*content));
        if (!stored)
            throw Error(u"the time stamp is no number"_s);
        // Set only after the text has parsed, so a missing or unreadable stamp keeps the previous
        // anchor. The running time restarts here because the file's age already covers it: a stamp
        // written 40 s ago in this run brings 40000 ms by itself.
        lastNetworkTime = *stored;
        lastUpdatedGameTime = RunningMs();
        fileDiffTime = SaveFiles::AgeMs(TIME_STAMP_FILE);
    } catch (const Error& error) {
        Log::Warning(u"load network time error: "_s + error.Message());
    }
}

void UnbiasedTime::ForgetTimes()
{
    firstNetworkTime = lastNetworkTime = 0;
    Preferences::Instance->DeleteKey(FIRSTNETWORKTIME_KEY);
    // If the stamp stayed, a failed request would load it against a first time of 0, and the clock
    // would show the whole span since the epoch.
    SaveFiles::Remove(TIME_STAMP_FILE);
}

void UnbiasedTime::StoreFirstNetworkTime() const
{
    Preferences::Instance->SetString(FIRSTNETWORKTIME_KEY, ToText(firstNetworkTime));
    Preferences::Instance->Save();
}

} // namespace wrenfall
