/*
 * Registers the small service routes and holds their handlers. The sign-in handlers turn the
 * credentials in a JSON body into a stable identity name, while the offer wall handler checks a
 * signature, counts the offer against a daily limit and credits the player with gems. Handlers
 * report a bad request through Require, which cuts them short before anything is stored.
 */
#include "backend/ServiceRoutes.h"

#include "backend/Router.h"
#include "backend/game/PlayerStore.h"
#include "backend/game/Purse.h"
#include "backend/storage/Secrets.h"
#include "engine/data/Json.h"
#include "engine/data/Packing.h"
#include "model/hub/KynLoginRequest.h"
#include "platform/ads/OfferWall.h"

#include <openssl/crypto.h>

namespace wrenfall::backend {
namespace {

constexpr int OFFERS_PER_DAY = 3;

// An absent key and an empty text are refused alike, so callers get a text with at least one
// character. Some call it for that check alone and drop the result.
QString FilledText(const Json& body, const char* key)
{
    const QString text = body.contains(key) ? FromJson<QString>(body[key]) : QString();
    Require(!text.isEmpty(), "A credential is missing", Status::Malformed);
    return text;
}

/// The same for the same player of the same service. It is only a name, and opens nothing.
QString IdentityOf(const QString& method, const QString& playerId)
{
    return method + u':' + HashOfToken(playerId).left(32);
}

WebAnswer GameCenterIdentity(const Call& call)
{
    const Json body = call.Request.JsonBody();
    FilledText(body, "AuthToken");
    const QString identity = IdentityOf(LoginMethod::GAME_CENTER, FilledText(body, "GameCenterId"));
    return WebAnswer::FromJson(ToJson(PackText(identity)));
}

WebAnswer GoogleIdentity(const Call& call)
{
    return WebAnswer::Text(IdentityOf(LoginMethod::LEGACY_PLAY_GAMES, FilledText(call.Request.JsonBody(), "idToken")));
}

WebAnswer GenericIdentity(const Call& call)
{
    const Json body = call.Request.JsonBody();
    FilledText(body, "token");
    return WebAnswer::Text(IdentityOf(FilledText(body, "authMethod"), FilledText(body, "playerId")));
}

/// Player ids travel in invite links, so the offer wall's service signs the id that it pays.
WebAnswer CompleteOffer(const Call& call)
{
    const QString playerId = call.Request.Query.ValueOr(u"uid"_s);
    // The second segment from the end is the one that the route's "*" matched:
    // "/offerwall/abc/complete" gives "abc".
    const QString wallId = call.Request.Path.section(u'/', -2, -2);
    const QByteArray expected = OfferCompletionSignature(wallId, playerId, call.Settings.OfferWallSecret).toLatin1();
    const QByteArray given = call.Request.Query.ValueOr(u"sig"_s).toLatin1();
    // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both
    // sides. Its running time does not tell how many of the bytes matched.
    Require(given.size() == expected.size() && CRYPTO_memcmp(given.data(), expected.data(), given.size()) == 0,
            "The offer wall's signature is wrong", Status::Forbidden);

    std::optional<Player> player = FindPlayer(call.Database, playerId);
    Require(player.has_value(), "There is no such player", Status::NotFound);

    // Whole days since the epoch, so the limit starts anew at midnight UTC and not 24 hours after
    // the last offer.
    const qint64 today = call.NowMs / DAY_MS;
    // The exchange stores today and returns the day stored before, so the count is cleared only by
    // the first offer of a new day.
    if (std::exchange(player->OfferWallDay, today) != today)
        player->OffersOnThatDay = 0;
    // The count goes up before the test: the third offer makes it 3 and passes, the fourth makes
    // it 4 and is refused. The raised count is then dropped, since the player is stored only
    // further down.
    Require(++player->OffersOnThatDay <= OFFERS_PER_DAY, "No offers are left today", Status::NoneLeftToday);

    const int gems = ProductNamed(u"Offerwall"_s).Reward;
    AddGems(*player, gems);
    StorePlayer(call.Database, *player);
    return WebAnswer::FromJson({{"Gems", gems}});
}

} // namespace

void AddServiceRoutes(Router& router)
{
    router.Add("GET", u"/dev/time"_s, [](const Call& call) { return WebAnswer::Text(ToText(call.NowSeconds())); });
    router.Add("GET", u"/config"_s,
               [](const Call& call) { return WebAnswer::FromJson(ToJson(call.Settings.RemoteConstants)); });

    router.Add("POST", u"/mobile/gamecenterauth"_s, GameCenterIdentity);
    router.Add("POST", u"/dev/google"_s, GoogleIdentity);
    router.Add("POST", u"/live/index"_s, GenericIdentity);
    router.Add("POST", u"/dev/index"_s, GenericIdentity);

    router.Add("POST", u"/offerwall/*/complete"_s, CompleteOffer);
}

} // namespace wrenfall::backend
