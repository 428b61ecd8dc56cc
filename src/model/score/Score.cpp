// Statistics, levels, days and medals. The blueprint scores are in BlueprintScores.cpp.

#include "model/score/Score.h"

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/time/Clock.h"
#include "model/GameModel.h"
#include "model/records/EventData.h"
#include "model/score/ScoreConsts.h"
#include "model/surroundings/WorkshopSurroundings.h"

namespace wrenfall {
namespace {

struct Medal {
    QString EventSettings::*Goal;
    int EventSettings::*Count;
};

// `medalFactories` uses the same indices, so both must keep the order gold, silver, bronze.
constexpr std::array MEDALS{Medal{&EventSettings::GoldGoal, &EventSettings::GoldMedals},
                            Medal{&EventSettings::SilverGoal, &EventSettings::SilverMedals},
                            Medal{&EventSettings::BronzeGoal, &EventSettings::BronzeMedals}};

/// The best time that money of this order of magnitude sets, if any.
std::optional<ScoreType> MoneyMilestone(int moneyBase10)
{
    // The highest threshold comes first because larger amounts pass the lower tests too. An order
    // of 13 gives the trillion time alone.
    if (moneyBase10 >= 18)
        return ScoreType::SecondsToFirstQuintillion;
    if (moneyBase10 >= 12)
        return ScoreType::SecondsToFirstTrillion;
    if (moneyBase10 >= 6)
        return ScoreType::SecondsToFirstMillion;
    return std::nullopt;
}

/// The best time that the first build of this product sets, if any.
std::optional<ScoreType> AgeMilestone(const QString& product)
{
    if (product == u"Copper Ingots")
        return ScoreType::SecondsToCopperAge;
    if (product == u"Bronze Ingots")
        return ScoreType::SecondsToBronzeAge;
    if (product == u"Iron Ingots")
        return ScoreType::SecondsToIronAge;
    return std::nullopt;
}

} // namespace

int Score::GetScore(ScoreType type) const
{
    if (!IsBlueprintScore(type))
        return Achievements.GetValueForType(type);
    // Blueprint scores live in `CurrentSetScores` as doubles. A tag to which no blueprint has
    // added yet reads as `NOT_SET`.
    return Saturate(CurrentSetScores.ValueOr(ScoreToTag(type), AchievementsValues::NOT_SET));
}

void Score::SetScore(ScoreType type, int value)
{
    // The value is stored first, because `SubmitScore` reads it back through `GetScore` and so
    // passes on the capped figure.
    Achievements.SetValueForType(type, value);
    SubmitScore(type);
}

void Score::SetMaxScore(ScoreType type, int value)
{
    if (GetScore(type) < value)
        SetScore(type, value);
}

void Score::SetMinScore(ScoreType type, int value)
{
    // An unset time is -1 and thus below any real one, so without the key test a first time would
    // never be stored.
    if (!Achievements.ContainsKey(type) || value < GetScore(type))
        SetScore(type, value);
}

void Score::SubmitScore(ScoreType type)
{
    if (type == ScoreType::Level)
        return;
    const int value = GetScore(type);
    // Only the workshop that the owner currently holds as its core reports to the leaderboard. The
    // bonus manager below hears of the score in any case.
    if (Connected && !IsBlueprintScore(type) && workshop.Surroundings().Owner.CoreModel() == &workshop)
        ReportToLeaderboard(type, value);
    workshop.BonusManager.OnAchievementUnlocked(type, value);
}

void Score::SubmitLevelScore()
{
    ReportToLeaderboard(ScoreType::Level, Level());
    workshop.BonusManager.OnAchievementUnlocked(ScoreType::Level, Level());
}

void Score::ReportToLeaderboard(ScoreType type, int value) const
{
    WorkshopLeaderboards& leaderboards = workshop.Surroundings().Leaderboards;
    const QString id = leaderboards.LeaderboardIdForScore(type);
    // `SubmitLevelScore` comes here without the tests in `SubmitScore`, so the core workshop is
    // checked here too.
    if (id.isEmpty() || !leaderboards.IsSignedIn() || !workshop.IsCore())
        return;
    // The callback holds its own copy of the id and nothing of this object, so it may run after
    // the score is gone.
    leaderboards.ReportScore(value, id, [id](bool success) {
        if (!success)
            Log::Info(u"Reporting score failed "_s + id);
    });
}

void Score::InitScores()
{
    for (const ScoreType type : ScoreTypesFrom(ScoreType::Level))
        workshop.BonusManager.OnAchievementUnlocked(type, GetScore(type));
}

void Score::Resubmit()
{
    // This has to precede the loop, since `SubmitScore` reports nothing while it is false.
    Connected = true;
    Log::Info(u"Resubmit highscores"_s);
    for (const ScoreType type : ScoreTypesFrom(ScoreType::Level)) {
        if (GetScore(type) >= 0)
            SubmitScore(type);
    }
}

// Milestones are reported again on later money updates, but the time only grows until the next
// reset, so a repeat within the same run does not replace the first record.
void Score::RecordBestTime(ScoreType type) { SetMinScore(type, RoundToInt(SecondsSinceLastReset)); }

void Score::UnlockProduct(const QString& productName)
{
    // Event workshops note the product too, but age times and blueprint unlocks belong to the core
    // workshop.
    LastUnlockedProduct = productName;
    if (!workshop.IsCore())
        return;
    if (const auto age = AgeMilestone(productName))
        RecordBestTime(*age);
    AutoUnlockBlueprint(productName);
}

void Score::UpdateMoney(double money)
{
    // Amounts up to 99, and NaN, give 0. An infinite amount is cut to the largest double, which
    // keeps the logarithm finite at about 308.
    MoneyBase10 = money > 99 ? Saturate(std::log10(std::min(money, std::numeric_limits<double>::max()))) : 0;
    // The statistic reads as 250 at most, so anything above would count as a new record with every coin.
    SetMaxScore(ScoreType::MaxMoneyBase10, std::min(MoneyBase10, SCORE_CONSTS::MAX_MONEYBASE10));
    if (const auto milestone = MoneyMilestone(MoneyBase10))
        RecordBestTime(*milestone);
    // An order of magnitude of 6 at fame level 4 gives 6 + 1 - 4 = 3 points; a negative result
    // becomes 0.
    PointsFromMoney = std::max(0, SaturatingSum(MoneyBase10 + 1, -1.0 * FameLevel()));
}

void Score::SetLevel(int level)
{
    // `SubmitScore` skips the level, so neither the leaderboard nor the bonus manager learns of it
    // until `SubmitLevelScore` is called.
    SetScore(ScoreType::Level, level);
    MaxLevel = std::max(MaxLevel, level);
}

int Score::FameLevel() const
{
    const EventData* event = workshop.IsCore() ? nullptr : workshop.Surroundings().Meta.GetActiveEvent();
    return event ? std::min(Level(), event->Rules().LevelSoftCap) : Level();
}

int Score::RequiredExperience() const
{
    // Level 1 reads the first entry, and levels above `MAX_LEVEL` keep using the entry of that
    // level.
    return SCORE_CONSTS::NEEDED_XP[std::clamp(FameLevel(), 1, SCORE_CONSTS::MAX_LEVEL) - 1];
}

int Score::PointsOnReset() const
{
    return std::min(SaturatingSum(PointsFromMoney, PointsFromMissions), MAX_POINTS_ON_RESET);
}

double Score::GetMoneyForNextMoneyFamePoint() const
{
    // This inverts the formula in `UpdateMoney`. At fame level 4 the first point needs 10^4; with
    // an order of 6 already reached, the next needs 10^7.
    return std::pow(10.0, PointsFromMoney <= 0 ? FameLevel() : MoneyBase10 + 1);
}

int Score::GetLevelAfterReset(bool reducePoints)
{
    const int points = SaturatingSum(Points, PointsOnReset());
    const bool rises = points >= RequiredExperience();
    // Surplus points are lost on a level-up. With 8 banked and 5 new, a requirement of 10 gives a
    // level and leaves 0, while a requirement of 20 banks 13.
    if (reducePoints)
        Points = rises ? 0 : points;
    return rises ? Level() + 1 : Level();
}

int Score::ExecuteReset()
{
    const int level = GetLevelAfterReset(true);

    const QString eventName = u"LevelReset"_s;
    WorkshopTracking& tracking = workshop.Surroundings().Tracking;
    // The level itself has not been set yet, so the difference is 1 for a level-up and 0
    // otherwise.
    tracking.SetCustomData(eventName, u"AdditionalLevels"_s, level - Level());
    tracking.SetCustomData(eventName, u"ReceivedPoints"_s, PointsOnReset());
    tracking.SetCustomData(eventName, u"SecondsSinceLastTime"_s, SecondsSinceLastReset);
    tracking.TrackEvent(eventName, u"GameProgress"_s, {});

    // Cleared only after tracking has read it. Best times count from this point.
    SecondsSinceLastReset = 0;
    return level;
}

void Score::IncreasedLevel(int level)
{
    newLevel = level;
    SetLevel(level);
}

void Score::Update(float elapsed, bool isOfflineProgress)
{
    // If older data has lowered the level since the last level-up, it is raised again. The money
    // points depend on the level and must follow.
    if (newLevel > 1 && Level() < newLevel) {
        SetLevel(newLevel);
        UpdateMoney(workshop.Money);
    }

    ElapsedSinceStartDay += elapsed;
    SecondsSinceLastReset += elapsed;
    SecondsAfterFirstStart += elapsed;
    if (!isOfflineProgress)
        IngameSecondsAfterFirstStart += elapsed;

    UpdateMissionPoints();
    AwardEventMedals();
    if (workshop.IsCore())
        CheckNextUniqueDay(0);
}

void Score::UpdateMissionPoints()
{
    // Rebuilt from zero on every update, so an expedition that no longer exists drops out by
    // itself.
    PointsFromMissions = 0;
    HasMissions = false;
    for (const ExpeditionModel& expedition : workshop.Expeditions) {
        if (expedition.DoesExist()) {
            PointsFromMissions = SaturatingSum(PointsFromMissions, expedition.CurrentRank());
            HasMissions = true;
        }
    }
}

void Score::NewSession(float elapsedTimeSinceLastSave)
{
    NumSessions = SaturatingSum(NumSessions, 1);
    workshop.Surroundings().Tracking.SessionTransaction();
    // The time away is passed for this check only and is not added to the running total here.
    CheckNextUniqueDay(elapsedTimeSinceLastSave);
}

void Score::CheckNextUniqueDay(float elapsed)
{
    const double days = (ElapsedSinceStartDay + elapsed) / DAY_IN_SECONDS;
    if (!(days > NextUniqueDay))
        return;

    // One call adds a single day, however long the gap. At 4.2 days with `NextUniqueDay` at 1, the
    // count rises by 1 and the next threshold becomes 5.
    const int daysPlayed = Achievements.Persistency + 1;
    SetScore(ScoreType::Persistency, daysPlayed);
    NextUniqueDay = Saturate(std::floor(days) + 1);
    if (days < 1)
        return;
    WorkshopTracking& tracking = workshop.Surroundings().Tracking;
    tracking.TrackEvent(u"NextUniqueDay"_s, u"General"_s, {});
    tracking.TrackEvent(Format(u"DaysPlayed{0}", daysPlayed), u"General"_s, {});
}

void Score::InitScoresForEvent()
{
    // Cleared before the early return, so that no factory of a previous event can still earn
    // medals.
    medalFactories = {};
    const EventData* event = workshop.Surroundings().Meta.GetActiveEvent();
    if (!event || event->Rules().GoalType != u"CraftProduct")
        return;
    std::ranges::transform(MEDALS, medalFactories.begin(),
                           [&](const Medal& medal) { return workshop.GetFactory(event->Rules().*medal.Goal); });
}

void Score::AwardEventMedals()
{
    if (workshop.IsCore())
        return;
    const EventData* event = workshop.Surroundings().Meta.GetActiveEvent();
    GameModel* core = workshop.Surroundings().Owner.CoreModel();
    if (!event || !core)
        return;

    const EventSettings& rules = event->Rules();
    const QString& medalsName = rules.MedalsName.isNull() ? event->Name : rules.MedalsName;
    for (std::size_t i = 0; i < MEDALS.size(); ++i) {
        const FactoryModel* goal = medalFactories[i];
        // The name is compared again because the active event may have changed since the factories
        // were looked up.
        if (goal && goal->IsBuilt() && goal->Template.Name == rules.*MEDALS[i].Goal)
            core->Score.SetEventMedals(medalsName, rules.*MEDALS[i].Count, rules.TokenName);
    }
}

void Score::SetEventMedals(const QString& eventName, int medalCount, const QString& tokenName)
{
    // `AwardEventMedals` repeats its call on every update while a goal is built. Comparing the
    // sums lets only a real gain through to the reward below.
    const int before = Achievements.GetEventMedalsCount();
    Achievements.SetEventMedals(eventName, medalCount);
    if (Achievements.GetEventMedalsCount() <= before)
        return;

    SubmitScore(ScoreType::EventMedals);
    const QString reward = Format(u"{0}|{1}|{2}", eventName, tokenName, medalCount);
    Log::Info(Format(u"Replace unclaimed reward {0} with {1}", UnclaimedEventReward, reward));
    UnclaimedEventReward = reward;
}

double Score::GetCurrentTime() const
{
    const Clock* clock = workshop.Surroundings().Clock;
    if (!clock)
        return 0;
    const QDateTime now = clock->LocalNow();
    // Adding the UTC offset makes noon give the same number in every zone; at UTC+2 that is 7200
    // seconds more than the plain timestamp.
    return RoundHalfEven(static_cast<double>(now.toMSecsSinceEpoch()) / 1000 + now.offsetFromUtc());
}

void Score::ReplaceProgress(const Score& server)
{
    // The cast limits the copy to the saved statistics, so the event lists of this object stay.
    static_cast<AchievementStatistics&>(Achievements) = server.Achievements;
    // The level was just copied, but this call also raises `MaxLevel`, which is not taken from the
    // server. `newLevel` stays too, so the next `Update` can lift an older level again.
    SetLevel(server.Level());
    Points = server.Points;
    NextUniqueDay = server.NextUniqueDay;
    ElapsedSinceStartDay = server.ElapsedSinceStartDay;
    SecondsSinceLastReset = server.SecondsSinceLastReset;
    SecondsAfterFirstStart = server.SecondsAfterFirstStart;
    IngameSecondsAfterFirstStart = server.IngameSecondsAfterFirstStart;
    Favors = server.Favors;
    UnclaimedEventReward = server.UnclaimedEventReward;
    NumSessions = server.NumSessions;
}

} // namespace wrenfall
