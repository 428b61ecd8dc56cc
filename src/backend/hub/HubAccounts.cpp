/*
 * Keeps accounts in the database, with tokens, identities and saves in tables that point to an
 * account by its id. Tokens are stored and looked up by their hash. After a merge the kept account
 * lists the id it took over, so a device that still sends the old id gets in with its token, which
 * has moved along.
 */
#include "backend/hub/HubAccounts.h"

#include "backend/Content.h"
#include "backend/storage/Database.h"
#include "backend/storage/Secrets.h"
#include "engine/data/Json.h"
#include "model/economy/VipRanks.h"

namespace wrenfall::backend {
namespace {

KynVIP VipStanding(int points)
{
    using VipRanks::POINTS;
    // The thresholds must ascend. With thresholds of 0, 100 and 500, say, 100 points give rank 2,
    // since a threshold counts once it is reached, with 100 as the current mark and 500 as the
    // next. Past the last one, the next mark is -1.
    const auto next = std::ranges::upper_bound(POINTS, points);
    return {.points = points,
            .rank = static_cast<int>(next - POINTS.begin()),
            .pointsCurrentRank = next == POINTS.begin() ? 0 : next[-1],
            .pointsNextRank = next == POINTS.end() ? -1 : *next};
}

// `MergeAccount` puts a space before the id that it adds, so a list that was empty starts with
// one; skipping empty parts drops it.
QStringList SplitIds(const QString& ids) { return ids.split(u' ', Qt::SkipEmptyParts); }

} // namespace

QString CreateAccount(const Call& call)
{
    QString id = NewId();
    call.Database.Run("INSERT INTO accounts (id, vip_points, last_login) VALUES (?, ?, ?)",
                      {id, ToText(call.Settings.NewAccountVipPoints), ToText(call.NowSeconds())});
    return id;
}

QString IssueAccountToken(Database& database, const QString& accountId)
{
    QString token = NewToken();
    database.Run("INSERT INTO account_tokens VALUES (?, ?)", {HashOfToken(token), accountId});
    return token;
}

QString AccountOfToken(Database& database, const QString& accountId, const QString& token)
{
    for (const Database::Row& row :
         database.Run("SELECT id, merged_ids FROM accounts JOIN account_tokens ON account = id WHERE token_hash = ?",
                      {HashOfToken(token)})) {
        // A known token is not enough: the id sent with it must be the account's own or one merged
        // into it.
        if (row[0] == accountId || SplitIds(row[1]).contains(accountId))
            return row[0];
    }
    // A null string, which `ChooseAccount` tests for with `isNull`.
    return {};
}

QString AccountOfIdentity(Database& database, const QString& identity)
{
    return database.FindValue("SELECT account FROM account_identities WHERE identity = ?", {identity});
}

QStringList IdentitiesOf(Database& database, const QString& accountId)
{
    QStringList identities;
    for (const Database::Row& row :
         database.Run("SELECT identity FROM account_identities WHERE account = ? ORDER BY rowid", {accountId}))
        identities << row.front();
    return identities;
}

void LinkIdentity(Database& database, const QString& accountId, const QString& identity)
{
    // `Login` links each identity that was shown, also those linked before. A row that conflicts
    // is skipped instead of failing the login.
    database.Run("INSERT OR IGNORE INTO account_identities VALUES (?, ?)", {identity, accountId});
}

void NoteLogin(const Call& call, const QString& accountId)
{
    call.Database.Run("UPDATE accounts SET last_login = ? WHERE id = ?", {ToText(call.NowSeconds()), accountId});
}

void MergeAccount(Database& database, const QString& mergedId, const QString& keptId)
{
    // A save that would clash with a row of the kept account is left where it is, and the others
    // move.
    database.Run("UPDATE OR IGNORE account_saves SET account = ? WHERE account = ?", {keptId, mergedId});
    database.Run("UPDATE account_tokens SET account = ? WHERE account = ?", {keptId, mergedId});
    database.Run(R"(UPDATE accounts SET merged_ids = merged_ids || ' ' || ?2,
                        vip_points = max(vip_points, (SELECT vip_points FROM accounts WHERE id = ?2))
                    WHERE id = ?1)",
                 {keptId, mergedId});
    // Comes last, because the update above reads the merged account's points from this row.
    DeleteAccount(database, mergedId);
}

void DeleteAccount(Database& database, const QString& accountId)
{
    database.Run("DELETE FROM accounts WHERE id = ?", {accountId});
}

std::vector<KynGame> SavesOf(Database& database, const QString& accountId)
{
    std::vector<KynGame> saves;
    for (const Database::Row& row :
         database.Run("SELECT record FROM account_saves WHERE account = ? ORDER BY rowid", {accountId}))
        saves.push_back(FromJsonText<KynGame>(row.front()));
    return saves;
}

void StoreSave(Database& database, const QString& accountId, const KynGame& save)
{
    // A conflict updates the row in place, so a save keeps its rowid and with it its position in
    // `SavesOf`.
    database.Run("INSERT INTO account_saves VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET record = excluded.record",
                 {accountId, save.id, ToJsonText(save)});
}

void RemoveSave(Database& database, const QString& accountId, const QString& playerId)
{
    database.Run("DELETE FROM account_saves WHERE account = ? AND player = ?", {accountId, playerId});
}

KynUser DescribeAccount(Database& database, const QString& accountId)
{
    // The account must exist, as its row is taken without a test.
    const Database::Row row =
        database.Run("SELECT vip_points, last_login, merged_ids FROM accounts WHERE id = ?", {accountId}).at(0);
    return {.id = accountId,
            .identities = IdentitiesOf(database, accountId),
            .lastLogin = row[1].toInt(),
            .gameUsers = {{Content::Shipped().GameId, SavesOf(database, accountId)}},
            .previousKynAccounts = SplitIds(row[2]),
            .vip = VipStanding(row[0].toInt())};
}

int VipRankOfPlayer(Database& database, const QString& playerId)
{
    // When no account holds the player's save, `max` yields NULL, which counts as 0 points.
    const QString points = database.FindValue(
        "SELECT max(vip_points) FROM accounts JOIN account_saves ON account = id WHERE player = ?", {playerId});
    return VipStanding(points.toInt()).rank;
}

} // namespace wrenfall::backend
