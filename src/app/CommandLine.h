#pragma once

#include "config/Settings.h"

#include <QStringList>

namespace wrenfall {

/// What the program was asked to do.
struct CommandLine {
    /// Print this and end; none when the game is to run.
    QString Answer;

    QString DataPath;
    wrenfall::Settings Settings;
    QString LaunchLink;
};

/// `arguments` starts with the program's name. Throws `Error`, naming the option or the file at fault; writes nothing.
CommandLine ParseCommandLine(const QStringList& arguments);

} // namespace wrenfall
