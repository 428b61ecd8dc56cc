#pragma once

#include "backend/game/Player.h"

namespace wrenfall::backend {

class Database;

std::optional<Player> FindPlayer(Database& database, const QString& id);
bool IsPlayersToken(Database& database, const QString& id, const QString& token);
/// Returns the new player's token, which is not kept.
QString InsertPlayer(Database& database, const Player& player);
void StorePlayer(Database& database, const Player& player);
/// Also ends the player's friendships, and takes the save off every hub account.
void DeletePlayer(Database& database, const QString& id);

} // namespace wrenfall::backend
