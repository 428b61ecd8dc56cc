#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace wrenfall {

/// A handler stays subscribed for as long as its subscription is kept.
using Subscription = std::shared_ptr<void>;

/// Notifies any number of handlers, for classes that are no QObject. Handlers may come and go while it is raised.
template <class... Arguments>
class Event {
public:
    using Handler = std::function<void(Arguments...)>;

    [[nodiscard]] Subscription Subscribe(Handler handler)
    {
        std::erase_if(handlers, [](const auto& entry) { return entry.expired(); });
        auto subscription = std::make_shared<Handler>(std::move(handler));
        handlers.push_back(subscription);
        return subscription;
    }

    void Raise(Arguments... arguments) const
    {
        for (const auto& entry : std::vector(handlers)) {
            if (const auto handler = entry.lock())
                (*handler)(arguments...);
        }
    }

private:
    std::vector<std::weak_ptr<Handler>> handlers;
};

} // namespace wrenfall
