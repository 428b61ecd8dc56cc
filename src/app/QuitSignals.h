#pragma once

#include <QSocketNotifier>

#include <functional>

namespace wrenfall {

/// Turns SIGTERM and SIGINT into a call from the event loop. The same signal a second time ends the program at once.
class QuitSignals {
public:
    explicit QuitSignals(std::function<void()> onSignal);
    ~QuitSignals();

private:
    QSocketNotifier notifier;
};

} // namespace wrenfall
