#pragma once

#include "backend/game/Friendship.h"

namespace wrenfall::backend {

class Database;

/// Oldest first, each with that player's side as `Mine`.
std::vector<Friendship> FriendshipsOf(Database& database, const QString& playerId);
void StoreFriendship(Database& database, const Friendship& friendship);
void DeleteFriendship(Database& database, const QString& id);

} // namespace wrenfall::backend
