#pragma once

#include "backend/game/Visit.h"

/// What the game is told of a player. A report first settles whatever has come due: daily gems, set bonuses, the
/// promotion, the event and its pack. So none of these changes behind the game's back.
namespace wrenfall::backend {

/// Only the keys that every meta answer needs. The game keeps the parts that an answer leaves out.
MetaData BareMeta(const Player& player);
/// Everything but the save and the identity.
MetaData ReportMeta(const Visit& visit);

WebAnswer MetaAnswer(const Visit& visit);
/// Also holds the save.
WebAnswer LoadMeta(const Visit& visit);
WebAnswer InventoryAnswer(const Visit& visit);

} // namespace wrenfall::backend
