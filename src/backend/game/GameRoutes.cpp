/*
 * Connects the game's web addresses to the functions that answer them, once for each stage, so
 * `/mobile/save` and `/test/save` both reach Save. Apart from registration, calls go through
 * AnswerPlayer, which checks the token, loads the player, runs the operation and stores the
 * player.
 */
#include "backend/game/GameRoutes.h"

#include "backend/Router.h"
#include "backend/game/BlueprintTrade.h"
#include "backend/game/EventRuns.h"
#include "backend/game/Friendships.h"
#include "backend/game/LevelUps.h"
#include "backend/game/PackOpening.h"
#include "backend/game/PlayerReports.h"
#include "backend/game/PlayerStore.h"
#include "backend/game/Purchases.h"
#include "backend/game/Registration.h"
#include "backend/game/StoredSaves.h"

namespace wrenfall::backend {
namespace {

struct Operation {
    const char* Method;
    const char* Name;
    WebAnswer (*Answer)(const Visit&);
};

constexpr Operation OPERATIONS[] = {
    {"PUT", "save", Save},
    {"GET", "load", Load},
    {"GET", "loadmeta", LoadMeta},
    {"GET", "loadpremium", InventoryAnswer},
    {"POST", "saveoptions", SaveOptions},
    {"POST", "hardreset", HardReset},
    {"POST", "resetgame", ResetGame},
    {"POST", "resetmeta", ConvertLore},
    {"POST", "updateblueprint", UpdateBlueprint},
    {"POST", "purchaseitem", Purchase},
    {"POST", "useitem", UseItem},
    {"POST", "updateboosterpack", UpdateBoosterPack},
    {"POST", "managefriends", ManageFriends},
    {"POST", "claimeventreward", ClaimEventReward},
};

constexpr const char* STAGES[] = {"mobile", "test", "dev", "steam"};

WebAnswer AnswerPlayer(const Operation& operation, const Call& call)
{
    const QString id = call.Request.Headers.ValueOr(u"userid"_s);
    const QString token = call.Request.Headers.ValueOr(u"gameauthtoken"_s);
    Require(IsPlayersToken(call.Database, id, token), "The player or the token is unknown", Status::Forbidden);

    Player player = FindPlayer(call.Database, id).value();
    // The operation changes this player in memory, and the store sees it only after the operation
    // has returned. An exception skips StorePlayer, so tokens already taken off a player whose
    // request is then refused are not lost.
    WebAnswer answer = operation.Answer({call, player});
    StorePlayer(call.Database, player);
    return answer;
}

} // namespace

void AddGameRoutes(Router& router)
{
    for (const char* stage : STAGES) {
        router.Add("POST", Format(u"/{0}/register", stage), Register);
        // bind_front keeps its own copy of the operation, and the router adds the call later.
        for (const Operation& operation : OPERATIONS)
            router.Add(operation.Method, Format(u"/{0}/{1}", stage, operation.Name),
                       std::bind_front(AnswerPlayer, operation));
    }
}

} // namespace wrenfall::backend
