/*
 * Listens to one workshop's transporter and turns each started transport into an item for the
 * flight animation. Transports of a workshop that is not on screen are dropped here, before any
 * item is created.
 */
#include "screens/workshop/money/ResourceTransporterContext.h"

#include "model/GameModel.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/money/AnimatedTransportItemsSetter.h"
#include "shell/Ingame.h"

namespace wrenfall {
namespace {

/// An end without a name goes by what is moved.
QString NameOfEnd(const auto* end, const ResourceTemplate& resource)
{
    // A missing end and one with an empty identifier are treated alike. If both ends lack a name,
    // source and target get the same one.
    const QString identifier = end ? end->TransportIdentifier() : QString();
    return identifier.isEmpty() ? resource.Name : identifier;
}

} // namespace

// The callback is bound to a bare `this`, so it must not run after this object is gone;
// `transports` holds the subscription.
ResourceTransporterContext::ResourceTransporterContext(ResourceTransporter& transporter,
                                                       const GameViewContext& parentContext)
    : parentContext(parentContext), transports(transporter.SetTransportStartedCallback(
                                        std::bind_front(&ResourceTransporterContext::OnTransportStarted, this)))
{
}

void ResourceTransporterContext::OnTransportStarted(const IResourceSource* source, const IResourceTarget* target,
                                                    const ResourceTemplate& resource, double amount) const
{
    if (!Ingame::Instance || Ingame::Instance->GameViewContext.value() != &parentContext)
        return;
    // The game type travels along because the player may switch workshops before the icons arrive,
    // and the setter compares it then.
    AnimatedTransportItemsSetter::Instance->CreateItem({.Amount = amount,
                                                        .Template = resource,
                                                        .SourceId = NameOfEnd(source, resource),
                                                        .TargetId = NameOfEnd(target, resource),
                                                        .GameType = parentContext.Model->GameType});
}

} // namespace wrenfall

#include "moc_ResourceTransporterContext.cpp"
