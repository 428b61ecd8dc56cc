#pragma once

#include "model/Listener.h"

#include <QString>

namespace wrenfall {

/// What a transport moves: a product, or money.
struct ResourceTemplate {
    QString Name;
    QString Icon;
};

class IResourceSource {
public:
    /// Names the place on the screen that icons fly from.
    virtual QString TransportIdentifier() const = 0;
    virtual void SendResources(const QString& resourceName, double amount) = 0;

protected:
    ~IResourceSource() = default;
};

class IResourceTarget {
public:
    /// Names the place on the screen that icons fly to.
    virtual QString TransportIdentifier() const = 0;
    virtual void ReceiveResources(const QString& resourceName, double amount) = 0;

protected:
    ~IResourceTarget() = default;
};

/// Moves goods and money inside one workshop. A transport arrives at once: the model never waits for the icons.
class ResourceTransporter {
public:
    using StartListener = Listener<const IResourceSource*, const IResourceTarget*, const ResourceTemplate&, double>;
    using TransportStartedDelegate = StartListener::Callback;

    /// The callback runs before either side has changed.
    [[nodiscard]] Subscription SetTransportStartedCallback(TransportStartedDelegate callback)
    {
        return transportStarted.Set(std::move(callback));
    }

    /// Either side may be missing.
    void TransportResource(IResourceSource* source, IResourceTarget* target, const ResourceTemplate& resource,
                           double amount) const
    {
        transportStarted.Notify(source, target, resource, amount);
        if (source)
            source->SendResources(resource.Name, amount);
        if (target)
            target->ReceiveResources(resource.Name, amount);
    }

private:
    StartListener transportStarted;
};

} // namespace wrenfall
