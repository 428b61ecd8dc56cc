/*
 * Turns a guest into a stored player and handles the settings and the reset of an existing one. A
 * new player takes over the level, points and factories of the guest's core workshop, gets a row
 * in the database and then the built-in friends. Registering goes on to settle and report that
 * player, which changes the record, so it is stored a second time.
 */
#include "backend/game/Registration.h"

#include "backend/game/BlueprintTrade.h"
#include "backend/game/Friendships.h"
#include "backend/game/PlayerReports.h"
#include "backend/game/PlayerStore.h"
#include "backend/game/StoredSaves.h"
#include "backend/storage/Secrets.h"
#include "engine/data/Json.h"
#include "model/GameModel.h"
#include "model/LoreConversion.h"
#include "model/score/ScoreConsts.h"
#include "model/shop/Catalogue.h"

namespace wrenfall::backend {
namespace {

constexpr int PORTRAIT_COUNT = 52;

struct RegisterRequest {
    QString PlatformName;
    QString UserName;
    SaveWrapper WrappedSave;

    JSON_FIELDS(FIELD(PlatformName), FIELD(UserName), REQUIRED_FIELD(WrappedSave))
};

struct OptionsRequest {
    wrenfall::Options Options;

    JSON_FIELDS(REQUIRED_FIELD(Options))
};

/// Building a product unlocks its blueprint, so the guest's factories have earned theirs already.
void GrantRegularBlueprints(Player& player, const GameModel& coreGame)
{
    for (const QString& product : RegularProducts()) {
        const FactorySaveData* factory = coreGame.FactoryRecords().Find(product);
        // A factory at level 3 gives an upgrade level of 1, as does any other level above 0. Level
        // 0 or no factory gives 0.
        GrantBlueprint(player, product).UpgradeLevel = factory && factory->Level > 0 ? 1 : 0;
    }
}

} // namespace

NewPlayer CreatePlayer(const Call& call, const GameModel& coreGame)
{
    Player player{.Id = NewId(), .PointsToLore = LoreConversion::STARTING_RATE};
    player.Name = u"Player "_s + player.Id.left(8);
    player.Inventory = Catalogue::Shipped().StartInventory;
    // The record is kept without products; a report fills them in from the catalogue.
    player.Inventory.Products.Clear();
    player.NextDailyGemsMs = call.NowMs + DAY_MS;

    // The guest's own figures are adopted, but held to the valid range: a level of 0 becomes 1,
    // and negative points become 0.
    player.CoreGame.Level = std::clamp(coreGame.Score.Level(), 1, SCORE_CONSTS::MAX_LEVEL);
    player.CoreGame.Points = std::max(coreGame.Score.Points.Value(), 0);
    StoreWorkshop(player.CoreGame, coreGame, call.NowMs);
    GrantRegularBlueprints(player, coreGame);

    const QString token = InsertPlayer(call.Database, player);
    AddBuiltInFriends(call, player.Id);
    return {std::move(player), token};
}

bool IsUsableName(const QString& name) { return !name.trimmed().isEmpty() && !name.startsWith(u"NPC_"); }

void Rename(Player& player, const QString& name)
{
    // An unusable name leaves the present one, which for a new player is "Player" and the first 8
    // characters of the id.
    if (IsUsableName(name) && name != u"unnamed")
        player.Name = name.left(MAX_NAME_LENGTH);
}

void ChoosePortrait(Player& player, int portrait)
{
    if (portrait >= 1 && portrait <= PORTRAIT_COUNT)
        player.Portrait = portrait;
}

WebAnswer Register(const Call& call)
{
    const auto request = FromJson<RegisterRequest>(call.Request.JsonBody());
    // The checked workshop lives only until the end of this statement, so nothing may keep a
    // reference to it.
    auto [player, token] = CreatePlayer(call, *CheckedWorkshop(call, request.WrappedSave, true));
    Rename(player, request.UserName);

    MetaData meta = ReportMeta({call, player});
    // The database has just a hash of the token, so the game must take the token from this answer.
    meta.Platform = PlatformData{.Platform = request.PlatformName, .UserId = player.Id, .AuthToken = token};
    StorePlayer(call.Database, player);
    return WebAnswer::Packed(ToJson(meta));
}

WebAnswer SaveOptions(const Visit& visit)
{
    Player& player = visit.Player;
    player.Options = FromJson<OptionsRequest>(visit.Request.JsonBody()).Options;
    // A portrait outside 1 to 52 leaves the old one for friends to see, though the options are
    // kept as sent.
    ChoosePortrait(player, player.Options->Portrait());
    return WebAnswer::Packed(ToJson(BareMeta(player)));
}

WebAnswer HardReset(const Visit& visit)
{
    Require(visit.Request.JsonBody().is_object(), "The body is no record", Status::Malformed);
    DeletePlayer(visit.Database, visit.Player.Id);
    // The row is gone, so the answer is built afresh, with nothing but the starting rate.
    return WebAnswer::Packed(ToJson(MetaData{.PointsToLore = LoreConversion::STARTING_RATE}));
}

} // namespace wrenfall::backend
