#pragma once

#include <QByteArray>

#include <chrono>
#include <functional>
#include <optional>

namespace wrenfall {

/// Runs `question` in a process forked for it and answers what it returned, or nothing when it did not come back with
/// a word within `limit`: it failed, was ended by a signal, or hangs, in which case it is killed. Whatever the question
/// loads (a driver, a library's threads) goes with that process. Only for before the program has started a thread of
/// its own: the forked process has only the thread that forked it.
std::optional<QByteArray> AskInOwnProcess(const std::function<QByteArray()>& question, std::chrono::milliseconds limit);

} // namespace wrenfall
