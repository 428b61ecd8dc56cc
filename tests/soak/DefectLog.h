#pragma once

#include <QStringList>

#include <functional>

namespace wrenfall::soak {

/// Collects what Qt logs that a player should never cause: QML warnings, missing phrases and sprites, the game's own
/// defects. The game may warn of a failed request, and Qt's subsystems of the machine. One at a time.
class DefectLog {
public:
    /// `beforeDeath` runs before a fatal message ends the program.
    explicit DefectLog(std::function<void()> beforeDeath);
    DefectLog(const DefectLog&) = delete;
    DefectLog& operator=(const DefectLog&) = delete;
    ~DefectLog();

    /// Those since the last call, each once.
    QStringList Take();
};

} // namespace wrenfall::soak
