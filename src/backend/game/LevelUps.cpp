/*
 * Takes a workshop through a level-up: a roll draws a position on the reward scale, a reroll is
 * paid for and draws again, and a reset grants the reward, sets the new level and rewrites the
 * stored workshop. The WorkshopRecord carries the state from one request to the next, and a
 * negative RewardIndex means that nothing is rolled. Converting lore shares the last steps of a
 * reset, but grants no rolled reward and works on the core game alone.
 */
#include "backend/game/LevelUps.h"

#include "backend/Content.h"
#include "backend/game/BlueprintTrade.h"
#include "backend/game/EventRuns.h"
#include "backend/game/ExpeditionPlanning.h"
#include "backend/game/PlayerReports.h"
#include "backend/game/Purse.h"
#include "backend/game/ServerWorkshop.h"
#include "backend/game/StoredSaves.h"
#include "engine/Numbers.h"
#include "engine/Random.h"
#include "engine/data/Json.h"
#include "model/LoreConversion.h"
#include "model/economy/ResetRewards.h"
#include "model/score/ScoreConsts.h"

namespace wrenfall::backend {
namespace {

using namespace ResetRewards;

constexpr int EVENT_GEM_CADENCE = 5;

struct LevelUpRequest {
    QString ActionType;
    QString GameType;
    int MinRewardIndex = 0;
    QString ResetBonus;
    SaveWrapper WrappedSave;

    JSON_FIELDS(REQUIRED_FIELD(ActionType), REQUIRED_FIELD(GameType), FIELD(MinRewardIndex), FIELD(ResetBonus),
                FIELD(WrappedSave))
};

struct ConversionRequest {
    QString ResetType;
    SaveWrapper WrappedSave;

    JSON_FIELDS(REQUIRED_FIELD(ResetType), REQUIRED_FIELD(WrappedSave))
};

RewardScale CoreScale(const WorkshopRecord& record)
{
    const std::vector<RewardScale>& tables = Content::Shipped().LevelRewards.CoreGame;
    // There is one table per level from level 1 on, and the last serves all higher levels: with 10
    // tables, level 3 takes tables[2] and level 25 takes tables[9].
    RewardScale scale = tables.at(std::min<std::size_t>(record.Level, tables.size()) - 1);
    // A token can be won once while the player stays on a level. Only this copy loses the segment,
    // and the shipped table stays whole.
    if (record.IsPrizeTaken)
        std::erase_if(scale, [](const auto& segment) { return KindOf(segment.second) == Kind::Token; });
    return scale;
}

RewardScale EventScale(const WorkshopRecord& record, const EventSettings& settings)
{
    // The order decides: a taken prize comes before the token, and the token before gems. Level 10
    // with its prize still open is a gem level, as 10 % 5 is 0, unless the cadence makes it a
    // token level.
    const QString table = record.IsPrizeTaken                        ? u"OtherLevel"_s
        : IsEventTokenLevel(record.Level, settings.TokenDropCadence) ? u"TokenLevel"_s
        : record.Level % EVENT_GEM_CADENCE == 0                      ? u"GemLevel"_s
                                                                     : u"OtherLevel"_s;
    RewardScale scale = Content::Shipped().LevelRewards.EventGame.At(table);
    // The shipped table holds a placeholder, which must become the event's own token before the
    // reward is shown or granted.
    std::ranges::replace(std::views::values(scale), ACTIVE_EVENT_TOKEN, settings.TokenName);
    return scale;
}

void SetStanding(WorkshopRecord& record, int level, int points)
{
    // This must come before Level is overwritten. A new level offers its prize afresh, while
    // staying on the same level keeps the prize taken.
    record.IsPrizeTaken = record.IsPrizeTaken && level == record.Level;
    record.Level = level;
    record.Points = points;
    record.RewardIndex = -1;
}

/// A window that starts higher than the points allow is moved down, so that no level-up gets stuck on it.
void Draw(const Visit& visit, WorkshopRecord& record, int wantedMin, int pointsOnReset)
{
    // The game's wish counts only within the limits: with a limit of 8, a wanted 50 becomes 8 and
    // a wanted -3 becomes 0.
    const int min = std::clamp(wantedMin, 0, NextMinReward(record.RewardIndex, pointsOnReset));
    // Range leaves out its upper end, so a minimum of 4 draws from 5 up to 4 + WINDOW. Whatever
    // lies beyond the scale becomes SCALE_END.
    record.RewardIndex = std::min(visit.Random.Range(min + 1, min + 1 + WINDOW), SCALE_END);
}

WebAnswer Roll(const Visit& visit, const LevelUpRequest& request, bool isCore)
{
    const std::shared_ptr<GameModel> workshop = CheckedWorkshop(visit, request.WrappedSave, isCore);
    // The sent workshop is stored first, because the draw below and the later reset take their
    // points from the stored one.
    Require(KeepWorkshop(visit, *workshop, isCore), "The workshop belongs to another event");

    // When the answer to a roll was lost, the game asks again and must get the same reward.
    WorkshopRecord& record = visit.Player.Workshop(isCore);
    if (record.RewardIndex < 0)
        Draw(visit, record, request.MinRewardIndex, ServerWorkshop(visit.Player, isCore).Model.Score.PointsOnReset());
    return MetaAnswer(visit);
}

WebAnswer Reroll(const Visit& visit, const LevelUpRequest& request, bool isCore)
{
    ChargeService(visit, RerollProduct(isCore));
    Draw(visit, visit.Player.Workshop(isCore), request.MinRewardIndex, 0);
    return MetaAnswer(visit);
}

void GrantReward(const Visit& visit, bool isCore, int pointsOnReset)
{
    Player& player = visit.Player;
    WorkshopRecord& record = player.Workshop(isCore);
    const QString reward = RewardAt(StandingOf(player, isCore).Rewards, record.RewardIndex);

    const int rate = player.LoreRate() + BonusLore(player);
    // The lore is reckoned for the level being left, so the record must not have moved on yet.
    const qint64 lore = LoreWithReward(LoreOnReset(pointsOnReset, record.Level, rate), reward);
    player.CurrentLore += lore;
    player.AlltimeLore += lore;

    switch (KindOf(reward)) {
    // LoreWithReward has already counted this reward.
    case Kind::Lore: break;
    case Kind::Blueprint: GrantBlueprint(player, reward); break;
    case Kind::Gems:
        AddGems(player, GemReward(record.Level, isCore));
        // In an event, gems use up the level's prize. In the core game they do not, so the token
        // can still be won on that level.
        record.IsPrizeTaken = record.IsPrizeTaken || !isCore;
        break;
    case Kind::Token:
    case Kind::EventToken:
        GrantItem(visit, reward);
        record.IsPrizeTaken = true;
        break;
    }
}

/// Brings the stored workshop to the level and points of its record.
void Rewrite(const Visit& visit, bool isCore, bool restart, bool withBoost)
{
    WorkshopRecord& record = visit.Player.Workshop(isCore);
    ServerWorkshop workshop(visit.Player, isCore);
    if (restart)
        workshop.Restart(record.Level, withBoost);
    // Without a restart the workshop goes on as it is, and expeditions are planned only if it has
    // none.
    if (restart || workshop.Model.ExpeditionRecords().empty())
        PlanExpeditions(workshop.Model, visit.Random);
    // The record decides the points, so they are set last, after a restart may have changed the
    // model.
    workshop.Model.Score.Points = record.Points;
    StoreRewrittenWorkshop(record, workshop.Model, visit.NowMs);
}

WebAnswer Reset(const Visit& visit, const QString& bonus, bool isCore)
{
    // "Skip" pays to go on without a restart. "Gems" and "Video" both restart with the boost, but
    // only the first costs gems, and "None" restarts without it.
    if (bonus == u"Skip")
        ChargeService(visit, SkipResetProduct(isCore));
    else if (bonus == u"Gems")
        ChargeService(visit, START_BOOST_PRODUCT);
    else
        Require(bonus == u"Video" || bonus == u"None", "There is no such bonus", Status::Malformed);

    Player& player = visit.Player;
    ServerWorkshop before(player, isCore);
    Score& score = before.Model.Score;
    // The reward has to be granted before SetStanding, which overwrites the level and the rolled
    // position that it depends on.
    GrantReward(visit, isCore, score.PointsOnReset());

    // At the top level the cap leaves the level as it was, so SetStanding keeps the prize taken
    // and the token does not come round again.
    const int maxLevel = isCore ? SCORE_CONSTS::MAX_LEVEL : RulesOf(*player.Event).Settings->MaxLevel;
    const int level = std::min(score.GetLevelAfterReset(true), maxLevel);
    SetStanding(player.Workshop(isCore), level, score.Points);
    Rewrite(visit, isCore, bonus != u"Skip", bonus == u"Gems" || bonus == u"Video");
    return LoadMeta(visit);
}

} // namespace

// The scale is worked out anew on each call from the level and the taken prize. For an event
// workshop the player must have an event, or value() throws.
GameMeta StandingOf(const Player& player, bool isCore)
{
    const WorkshopRecord& record = player.Workshop(isCore);
    return {.Level = record.Level,
            .Points = record.Points,
            .RewardIndex = record.RewardIndex,
            .Rewards = isCore ? CoreScale(record) : EventScale(record, *RulesOf(player.Event.value()).Settings)};
}

WebAnswer ResetGame(const Visit& visit)
{
    const auto request = FromJson<LevelUpRequest>(visit.Request.JsonBody());
    const bool isCore = IsCoreGame(request.GameType);
    Require(isCore || ActiveEvent(visit), "There is no event");
    if (request.ActionType == u"Roll")
        return Roll(visit, request, isCore);

    Require(request.ActionType == u"Reroll" || request.ActionType == u"Reset", "There is no such action",
            Status::Malformed);
    // A reset sets the position back to -1, so a reset that is sent twice is refused here and not
    // rewarded twice.
    Require(visit.Player.Workshop(isCore).RewardIndex >= 0, "No reward has been rolled");
    return request.ActionType == u"Reroll" ? Reroll(visit, request, isCore) : Reset(visit, request.ResetBonus, isCore);
}

WebAnswer ConvertLore(const Visit& visit)
{
    const auto request = FromJson<ConversionRequest>(visit.Request.JsonBody());
    KeepWorkshop(visit, *CheckedWorkshop(visit, request.WrappedSave, true), true);

    Player& player = visit.Player;
    // The rate never falls: 120 stays 120 when the new reckoning gives 100. It is set before the
    // branches, since each kind of conversion grants it.
    player.PointsToLore = std::max(player.PointsToLore, Saturate(LoreConversion::PotentialRate(player.AlltimeLore)));
    if (request.ResetType == u"NoReset") {
        ChargeService(visit, NO_RESET_CONVERSION_PRODUCT);
        return MetaAnswer(visit);
    }

    const bool isPremium = request.ResetType == u"Premium";
    Require(isPremium || request.ResetType == u"Default", "There is no such conversion", Status::Malformed);
    if (isPremium)
        ChargeService(visit, PREMIUM_CONVERSION_PRODUCT);
    // The premium level is reckoned from the current one before SetStanding overwrites it.
    SetStanding(player.CoreGame, isPremium ? PremiumLevelAfterRestart(player.CoreGame.Level) : 1, 0);
    Rewrite(visit, true, true, false);
    return LoadMeta(visit);
}

} // namespace wrenfall::backend
