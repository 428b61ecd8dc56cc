#pragma once

#include "support/ProgramRun.h"

#include <QTemporaryDir>

#include <optional>

namespace wrenfall {

/// The release program, as a player would run it, on a data folder of its own with its own backend. With the probe,
/// it also takes the commands of `Command`. It ends, without a last save, with its `ProgramRun`.
ProgramRun::Options Started(const QTemporaryDir& folder, const QTemporaryDir& logs, bool withProbe);

/// Seconds from the start of the process to the moment that the game runs.
double WaitUntilRunning(ProgramRun& program);

/// Has the probe do one of its commands ("minimise", "select"), and waits until it is done.
void Command(ProgramRun& program, const QByteArray& command);

/// Taps the control at that path of object names once it shows, waiting at most that long for it.
void Tap(ProgramRun& program, const QString& path, double seconds = 10);

/// Taps it if it shows within that time; otherwise answers why the last try could not, as the probe said: "not
/// shown", "easing in", or "under" what lies over it.
std::optional<QString> TapOrTellWhy(ProgramRun& program, const QString& path, double seconds);

/// Taps it if it shows within that time; answers whether it did.
bool TapIfShown(ProgramRun& program, const QString& path, double seconds);

/// Lets the program play on for that long, unwatched.
void Wait(ProgramRun& program, double seconds);

/// The program's share of one core, in percent, over that many seconds from now.
double ShareOfCore(ProgramRun& program, double seconds);

} // namespace wrenfall
