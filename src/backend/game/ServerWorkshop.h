#pragma once

#include "backend/game/Player.h"
#include "model/GameModel.h"
#include "model/surroundings/WorkshopConstants.h"
#include "model/surroundings/WorkshopMeta.h"

namespace wrenfall::backend {

/// A workshop under the game's own rules, with a player's record for its surroundings.
class ServerWorkshop final : private WorkshopMeta, private WorkshopConstants {
public:
    enum class From { StoredSave, Scratch };

    /// It stands at the level and points of the player's record. An event workshop needs the player's event.
    ServerWorkshop(const Player& player, bool isCore, From source = From::StoredSave);

    /// Empties the workshop as a level-up does, and sets it to `level`.
    void Restart(int level, bool withBoost);
    /// Builds the factories anew from their records, as the game does with a save.
    void Reload();

    GameModel Model;

private:
    bool IsGuest() const override { return false; }
    const EventData* GetActiveEvent() const override { return event ? &*event : nullptr; }
    const BlueprintMap* GetBlueprints() const override { return &blueprints; }
    QStringList DeactivatedBlueprints() const override;
    QStringList DeactivatedTags() const override;

    void Load(bool reset);

    std::optional<EventData> event;
    BlueprintMap blueprints;
};

} // namespace wrenfall::backend
