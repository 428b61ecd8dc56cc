#pragma once

#include "engine/Event.h"
#include "engine/data/Dictionary.h"

namespace wrenfall {

struct PushMessage {
    QString From;
    Dictionary<QString> Data;
};

/// The service that carries the hub's pushes to this device. It calls back on the main thread.
class PushMessaging {
public:
    virtual ~PushMessaging() = default;

    /// The service has renewed the device's token.
    Event<QString> TokenReceived;
    Event<const PushMessage&> MessageReceived;

    virtual void CheckAndFixDependencies(std::function<void(bool areAvailable)> answer) = 0;
    /// Answers none on failure.
    virtual void RequestToken(std::function<void(const QString& token)> answer) = 0;
};

} // namespace wrenfall
