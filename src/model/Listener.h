#pragma once

#include "engine/Event.h"

namespace wrenfall {

/// The one callback that a screen may hang on a model object. Unlike raising an `Event`, calling it allocates
/// nothing, and a screen that is deleted late cannot take its successor's callback with it.
template <class... Arguments>
class Listener {
public:
    using Callback = std::function<void(Arguments...)>;

    /// Replaces the previous callback. It is called for as long as the subscription is kept.
    [[nodiscard]] Subscription Set(Callback newCallback)
    {
        auto subscription = newCallback ? std::make_shared<Callback>(std::move(newCallback)) : nullptr;
        callback = subscription;
        return subscription;
    }

    void Notify(Arguments... arguments) const
    {
        if (const auto alive = callback.lock())
            (*alive)(arguments...);
    }

private:
    std::weak_ptr<Callback> callback;
};

} // namespace wrenfall
