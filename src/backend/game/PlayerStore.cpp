/*
 * Keeps each player as one row: the id, a hash of the token and the whole record as JSON text.
 * Storing replaces the record as a whole but leaves the hash alone, so the token stays valid.
 */
#include "backend/game/PlayerStore.h"

#include "backend/storage/Database.h"
#include "backend/storage/Secrets.h"
#include "engine/data/Json.h"

namespace wrenfall::backend {

std::optional<Player> FindPlayer(Database& database, const QString& id)
{
    const QString record = database.FindValue("SELECT record FROM players WHERE id = ?", {id});
    try {
        // A null text means that there is no such row. Only a record that is there can be damaged.
        return record.isNull() ? std::nullopt : std::optional(FromJsonText<Player>(record));
    } catch (const JsonError& error) {
        throw DatabaseError(u"A player's record is damaged: "_s + error.Message());
    }
}

bool IsPlayersToken(Database& database, const QString& id, const QString& token)
{
    return !database.Run("SELECT 1 FROM players WHERE id = ? AND token_hash = ?", {id, HashOfToken(token)}).empty();
}

QString InsertPlayer(Database& database, const Player& player)
{
    QString token = NewToken();
    database.Run("INSERT INTO players VALUES (?, ?, ?)", {player.Id, HashOfToken(token), ToJsonText(player)});
    return token;
}

// This updates and never inserts, so storing a player whose row has been deleted does not bring it
// back.
void StorePlayer(Database& database, const Player& player)
{
    database.Run("UPDATE players SET record = ? WHERE id = ?", {ToJsonText(player), player.Id});
}

void DeletePlayer(Database& database, const QString& id) { database.Run("DELETE FROM players WHERE id = ?", {id}); }

} // namespace wrenfall::backend
