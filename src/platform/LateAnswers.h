#pragma once

#include "engine/time/Routine.h"

namespace wrenfall {

/// Lets a stand-in answer as a real service does: never from inside the request.
class LateAnswers {
public:
    /// Calls `callback` with the values in the next frame, unless this object has ended by then.
    template <class Callback, class... Values>
    void Give(Callback callback, Values... values)
    {
        routines.Start(CallNextFrame(std::bind_front(std::move(callback), std::move(values)...)));
    }

private:
    static Routine CallNextFrame(std::function<void()> call)
    {
        co_await NextFrame{};
        call();
    }

    Routines routines;
};

} // namespace wrenfall
