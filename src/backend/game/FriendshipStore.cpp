/*
 * Keeps one row per friendship for both players: the two ids serve the lookup, and the JSON record
 * holds the rest. Reading turns the record round for whoever asks.
 */
#include "backend/game/FriendshipStore.h"

#include "backend/storage/Database.h"
#include "engine/data/Json.h"

namespace wrenfall::backend {

std::vector<Friendship> FriendshipsOf(Database& database, const QString& playerId)
{
    std::vector<Friendship> friendships;
    for (const Database::Row& row :
         database.Run("SELECT record FROM friendships WHERE ? IN (first, second) ORDER BY rowid", {playerId})) {
        Friendship& friendship = friendships.emplace_back(FromJsonText<Friendship>(row.front()));
        // The record lies as its last writer saw it, so either player may be `Mine`. Built-in
        // friendships name the player on both sides and need no turning.
        if (friendship.Mine.PlayerId != playerId)
            std::swap(friendship.Mine, friendship.Theirs);
    }
    return friendships;
}

void StoreFriendship(Database& database, const Friendship& friendship)
{
    database.Run("INSERT INTO friendships VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET record = excluded.record",
                 {friendship.Id, friendship.Mine.PlayerId, friendship.Theirs.PlayerId, ToJsonText(friendship)});
}

void DeleteFriendship(Database& database, const QString& id)
{
    database.Run("DELETE FROM friendships WHERE id = ?", {id});
}

} // namespace wrenfall::backend
