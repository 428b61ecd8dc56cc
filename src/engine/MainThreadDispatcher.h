#pragma once

#include "engine/time/Routine.h"

namespace wrenfall {

/// Takes work from any thread and starts it on the main thread in the next frame, oldest first.
/// Work that comes before there is a dispatcher waits for one; what is left when the game ends is dropped.
class MainThreadDispatcher {
public:
    MainThreadDispatcher();
    ~MainThreadDispatcher();

    static void ExecuteCoroutineOnMainThread(Routine routine);
    /// For work that needs no wait of its own.
    static void Execute(std::function<void()> action);

private:
    Subscription update;
    Routines routines;
};

} // namespace wrenfall
