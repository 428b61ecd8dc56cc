#pragma once

#include "engine/Event.h"
#include "engine/binding/Context.h"

namespace wrenfall {

class GameViewContext;
class IResourceSource;
class IResourceTarget;
class ResourceTransporter;
struct ResourceTemplate;

/// Has the transports of one workshop flown, while that workshop is the one shown.
class ResourceTransporterContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    ResourceTransporterContext(ResourceTransporter& transporter, const GameViewContext& parentContext);

private:
    void OnTransportStarted(const IResourceSource* source, const IResourceTarget* target,
                            const ResourceTemplate& resource, double amount) const;

    const GameViewContext& parentContext;
    Subscription transports;
};

} // namespace wrenfall
