#pragma once

#include "backend/game/Visit.h"

namespace wrenfall::backend {

/// The slots of a new pack, all hidden.
std::vector<PackSlot> DrawSlots(const QString& typeId, Random& random);
/// Makes sure that the player has this event's pack until `endMs` at least.
void OfferEventPack(const Visit& visit, const QString& typeId, qint64 endMs);
/// The type id of the pack that an item is a token for; none for any other item.
QString PackOfToken(const Visit& visit, const QString& item);
/// The player's packs as the game sees them. Deals the missing ones and drops those whose time is up.
BoosterPackMap ReportPacks(const Visit& visit);

/// "Open" and "Discard".
WebAnswer UpdateBoosterPack(const Visit& visit);

} // namespace wrenfall::backend
