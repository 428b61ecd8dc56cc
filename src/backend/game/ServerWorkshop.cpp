/*
 * Sets up a game model from a player's record, so that the server can apply the game's own rules
 * to it. The model gets its blueprints or event through this object, which serves as its
 * surroundings. Factories are loaded last, once the save, the level and the points are in place.
 */
#include "backend/game/ServerWorkshop.h"

#include "backend/Content.h"
#include "backend/game/BlueprintTrade.h"
#include "backend/game/EventRuns.h"
#include "engine/data/Json.h"
#include "engine/data/Packing.h"
#include "model/surroundings/WorkshopSurroundings.h"

namespace wrenfall::backend {

ServerWorkshop::ServerWorkshop(const Player& player, bool isCore, From source)
{
    if (isCore) {
        blueprints = BlueprintsOf(player);
    } else {
        // Throws if the player has no event.
        event = RulesOf(player.Event.value());
        Model.JoinEvent(*event);
    }

    const WorkshopRecord& record = player.Workshop(isCore);
    if (source == From::StoredSave)
        ReadJson(ParseJson(UnpackText(record.Savedata)), Model);
    Model.SetSurroundings({.Meta = *this, .Constants = *this});
    // Set after the save is read, so that the record's level and points replace those in the save.
    Model.Score.SetLevel(record.Level);
    Model.Score.Points = record.Points;
    Load(source == From::Scratch);
}

void ServerWorkshop::Restart(int level, bool withBoost)
{
    Model.DoLocalReset(withBoost);
    Model.Score.IncreasedLevel(level);
    // The game copies the records into its running workshop, so they must already show what can be researched.
    Reload();
}

void ServerWorkshop::Reload() { Load(false); }

QStringList ServerWorkshop::DeactivatedBlueprints() const { return Content::Shipped().DeactivatedBlueprints; }

QStringList ServerWorkshop::DeactivatedTags() const { return Content::Shipped().DeactivatedTags; }

void ServerWorkshop::Load(bool reset)
{
    const Content& content = Content::Shipped();
    // An event has its own list of products, found by its token's name.
    if (event)
        Model.LoadFactories(reset, EVENT_GAME, content.EventProducts.At(event->Settings->TokenName));
    else
        Model.LoadFactories(reset, CORE_GAME, content.Products);
    // Counts the expeditions' points.
    Model.Score.Update(0, false);
}

} // namespace wrenfall::backend
