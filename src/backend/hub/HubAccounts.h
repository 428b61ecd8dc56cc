#pragma once

#include "backend/Call.h"
#include "model/hub/KynUser.h"

/// The hub's accounts, with their tokens, their linked sign-ins and their saves.
namespace wrenfall::backend {

/// Returns its id.
QString CreateAccount(const Call& call);
/// A further token for the account, which is not kept.
QString IssueAccountToken(Database& database, const QString& accountId);
/// The account that the credentials open, which after a merge has another id; none when they open none.
QString AccountOfToken(Database& database, const QString& accountId, const QString& token);
/// An identity is "<login method>:<player id at that service>". None while it is linked to no account.
QString AccountOfIdentity(Database& database, const QString& identity);
QStringList IdentitiesOf(Database& database, const QString& accountId);
void LinkIdentity(Database& database, const QString& accountId, const QString& identity);
void NoteLogin(const Call& call, const QString& accountId);
/// Moves the saves and the tokens of an account that has no identities.
void MergeAccount(Database& database, const QString& mergedId, const QString& keptId);
/// The saves live on with the game server.
void DeleteAccount(Database& database, const QString& accountId);

std::vector<KynGame> SavesOf(Database& database, const QString& accountId);
void StoreSave(Database& database, const QString& accountId, const KynGame& save);
void RemoveSave(Database& database, const QString& accountId, const QString& playerId);

/// Without its token.
KynUser DescribeAccount(Database& database, const QString& accountId);
/// The best rank among the accounts that hold this player's save.
int VipRankOfPlayer(Database& database, const QString& playerId);

} // namespace wrenfall::backend
