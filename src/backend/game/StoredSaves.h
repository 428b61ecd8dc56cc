#pragma once

#include "backend/game/Visit.h"

namespace wrenfall::backend {

/// Throws a `Refusal` for any name but those of the two workshops.
bool IsCoreGame(const QString& gameType);

/// One workshop of a save that the game sent. Throws a `Refusal` when it is missing or fails its hash.
std::shared_ptr<GameModel> CheckedWorkshop(const Call& call, const SaveWrapper& wrapper, bool isCore);
/// False, and nothing is kept, for the workshop of an event other than the player's latest.
bool KeepWorkshop(const Visit& visit, const GameModel& workshop, bool isCore);

void StoreWorkshop(WorkshopRecord& record, const GameModel& workshop, qint64 nowMs);
/// For a workshop that the server has changed: stores it so that the game takes it over its own copy.
void StoreRewrittenWorkshop(WorkshopRecord& record, GameModel& workshop, qint64 nowMs);

/// Both stored workshops with the server's times and hashes.
SaveWrapper SignedSave(const Visit& visit);

WebAnswer Save(const Visit& visit);
WebAnswer Load(const Visit& visit);

} // namespace wrenfall::backend
