/*
 * Signs a player in: the methods of the request are checked first, then one account is chosen from
 * what they proved, and only then are identities linked, the login noted and a token handed out.
 * That order matters, because the choice depends on which links existed before this login. One
 * refused method ends the login before an account is made or changed.
 */
#include "backend/hub/HubLogin.h"

#include "backend/Content.h"
#include "backend/hub/HubAccounts.h"
#include "backend/pool/UserPoolRoutes.h"
#include "engine/data/Json.h"
#include "model/hub/KynErrorResponse.h"
#include "model/hub/KynLoginRequest.h"

namespace wrenfall::backend {
namespace {

/// What the methods of one login have shown.
struct Proofs {
    /// The account that this device used last, if its credentials still open one.
    QString DeviceAccount;
    QString DeviceToken;
    QStringList Identities;
    std::vector<KynErrorResponse> Errors;
};

Proofs CheckMethods(const SignInChecks& checks, const Call& call)
{
    Proofs proofs;
    for (const auto& method : FromJson<std::vector<AuthenticationLoginMethod>>(call.Request.JsonBody())) {
        // Notes the error and lets the loop go on, so the answer names each method that failed.
        const auto refuse = [&](KynErrorCodes code, const QString& reason) {
            proofs.Errors.push_back({code, reason, {{u"authMethod"_s, ToJson(method.authMethod)}}});
        };
        if (method.authMethod == LoginMethod::KYN) {
            // Credentials that open no account are not an error. The device then counts as one
            // without an account, and the login goes on with the other methods.
            proofs.DeviceAccount = AccountOfToken(call.Database, method.authPlayerId, method.authToken);
            proofs.DeviceToken = method.authToken;
        } else if (const SignInCheck* check = checks.Find(method.authMethod); !check) {
            refuse(KynErrorCodes::UNKNOWN_AUTH_PROVIDER, u"There is no such way to sign in"_s);
        } else if (const QString playerId = (*check)(call, method); playerId.isEmpty()) {
            refuse(KynErrorCodes::AUTH_FAILED, u"The sign-in was refused"_s);
        } else {
            proofs.Identities << method.authMethod + u':' + playerId;
        }
    }
    return proofs;
}

/// A sign-in that is linked to another account leads there. The device's account then joins that one, unless it has
/// sign-ins of its own and so is somebody's in its own right.
QString ChooseAccount(const Call& call, const Proofs& proofs)
{
    QStringList linked;
    for (const QString& identity : proofs.Identities)
        linked << AccountOfIdentity(call.Database, identity);
    // Identities that are linked nowhere yet gave null strings. What remains keeps the order of
    // the request, so the first linked identity decides when several accounts compete.
    linked.removeAll(QString());

    const QString& device = proofs.DeviceAccount;
    if (device.isNull())
        return linked.isEmpty() ? CreateAccount(call) : linked.front();
    // The device's account wins over the others if one of the identities is already linked to it.
    if (linked.isEmpty() || linked.contains(device))
        return device;
    // Say the device has account D and the identity shown is linked to A. Without identities, D is
    // merged into A and deleted; with one, D stays as it is. The login leads to A in both cases.
    if (IdentitiesOf(call.Database, device).isEmpty())
        MergeAccount(call.Database, device, linked.front());
    return linked.front();
}

} // namespace

SignInChecks StandInSignIns()
{
    const SignInCheck byProfileId = [](const Call&, const AuthenticationLoginMethod& method) {
        return method.authToken.isEmpty() ? QString() : method.authPlayerId;
    };
    // The user pool is ours, so its tokens are checked: they lead to the pool's user, whichever device holds them.
    const SignInCheck byPoolTokens = [](const Call& call, const AuthenticationLoginMethod& method) {
        return PoolUserOfTokens(call, method.authPlayerId, method.authToken);
    };
    return {{LoginMethod::EMAIL, byPoolTokens},
            {LoginMethod::PLAY_GAMES, byProfileId},
            {LoginMethod::LEGACY_PLAY_GAMES, byProfileId},
            {LoginMethod::FACEBOOK, byProfileId},
            {LoginMethod::GAME_CENTER, byProfileId}};
}

WebAnswer Login(const SignInChecks& checks, const Call& call)
{
    const Proofs proofs = CheckMethods(checks, call);
    if (!proofs.Errors.empty())
        return WebAnswer::FromJson(ToJson(proofs.Errors), Status::LoginFailed);

    const QString account = ChooseAccount(call, proofs);
    for (const QString& identity : proofs.Identities)
        LinkIdentity(call.Database, account, identity);
    NoteLogin(call, account);
    // The device's token goes back only if it opened this very account. After a switch or a merge,
    // and for a device without an account, a new one is issued.
    const bool keepsToken = account == proofs.DeviceAccount;
    return AccountAnswer(call, account, keepsToken ? proofs.DeviceToken : IssueAccountToken(call.Database, account));
}

WebAnswer AccountAnswer(const Call& call, const QString& accountId, const QString& token)
{
    // `Login` must have linked the identities and noted the login by now, since the description
    // reads both from the database.
    KynUser user = DescribeAccount(call.Database, accountId);
    user.authToken = token;
    user.crossPromotions = Content::Shipped().Campaigns.OtherGames;
    for (KynCrossPromoGameDefinition& game : user.crossPromotions) {
        game.imageUrl = call.Request.Resolve(game.imageUrl);
        game.playableUrl = call.Request.Resolve(game.playableUrl);
    }
    return WebAnswer::FromJson(ToJson(user));
}

} // namespace wrenfall::backend
