#pragma once

#include "engine/Event.h"
#include "model/records/BlueprintTemplate.h"

namespace wrenfall {

struct EventData;

/// What a workshop asks of the meta layer. As it stands: a guest without meta data.
class WorkshopMeta {
public:
    virtual ~WorkshopMeta() = default;

    /// Rises whenever the meta data changes.
    virtual int MetaVersion() const { return 0; }
    virtual bool IsGuest() const { return true; }
    virtual const EventData* GetActiveEvent() const { return nullptr; }
    virtual int GetPointsToLore() const { return 10; }

    virtual const BlueprintMap* GetBlueprints() const { return nullptr; }
    /// Has `onUpdated` called with every new set of blueprints, for as long as the subscription is kept.
    virtual Subscription WatchBlueprints(std::function<void(const BlueprintMap*)> /*onUpdated*/) { return {}; }
    /// Raises the blueprint's level at once, and tells the server.
    virtual void UpgradeBlueprint(const QString& /*blueprintId*/, int /*count*/, int /*lorePrice*/) {}
};

} // namespace wrenfall
