#pragma once

#include "model/records/BlueprintTemplate.h"
#include "model/score/AchievementsValues.h"

#include <array>

namespace wrenfall {

class FactoryModel;
class GameModel;

/// The progression of a workshop: level and points, statistics, play time, medals and blueprint scores.
/// It passes every change on to the bonus manager, whose achievements turn scores into multipliers.
class Score {
public:
    using ScoreType = wrenfall::ScoreType;
    using AchievementsValues = wrenfall::AchievementsValues;

    static constexpr float DAY_IN_SECONDS = 86400;
    static constexpr int MAX_POINTS_ON_RESET = 110;

    static QString ScoreToTag(ScoreType type) { return wrenfall::ScoreToTag(type); }

    explicit Score(GameModel& workshop) : workshop(workshop) {}

    AchievementsValues Achievements;
    int NextUniqueDay = 1;
    /// Seconds, offline time included; only `IngameSecondsAfterFirstStart` leaves it out.
    double ElapsedSinceStartDay = 0;
    double SecondsSinceLastReset = 0;
    double SecondsAfterFirstStart = 0;
    double IngameSecondsAfterFirstStart = 0;
    /// Earned by expeditions and spent on friends.
    int Favors = 0;
    int MaxLevel = 1;
    /// "medal name|token name|medals" of the last gain, until it is claimed.
    QString UnclaimedEventReward;
    int NumSessions = 0;
    /// Experience toward the next level.
    CappedCount Points;

    // Not saved.
    /// Statistics reach the leaderboards only once this is set.
    bool Connected = false;
    QString LastUnlockedProduct;
    int PointsFromMoney = 0;
    int PointsFromMissions = 0;
    bool HasMissions = false;
    int MoneyBase10 = 0;
    /// The best blueprint by product.
    BlueprintMap CurrentMaxScores;
    /// Moves whenever `CurrentMaxScores` is made anew.
    int MaxScoresChanges = 0;
    /// By tag.
    Dictionary<double> CurrentSetScores;
    /// The weakest blueprint of each complete set, by tag.
    BlueprintMap SetMinScoreBlueprints;

    /// -1 when there is none.
    int GetScore(ScoreType type) const;
    void SetScore(ScoreType type, int value);
    void SetMaxScore(ScoreType type, int value);
    void SetMinScore(ScoreType type, int value);
    /// Tells the leaderboard and the bonus manager. The level has `SubmitLevelScore` instead.
    void SubmitScore(ScoreType type);
    void SubmitLevelScore();
    /// Tells the bonus manager of every score.
    void InitScores();
    /// Connects to the leaderboards and submits every score.
    void Resubmit();
    void BuyVendor(int vendorCount) { SetMaxScore(ScoreType::NumVendorsBought, vendorCount); }
    /// A factory was built for the first time.
    void UnlockProduct(const QString& productName);
    void UpdateMoney(double money);

    int Level() const { return Achievements.Level; }
    void SetLevel(int level);
    /// The level that points are measured by: an event caps it.
    int FameLevel() const;
    int RequiredExperience() const;
    int PointsOnReset() const;
    double GetMoneyForNextMoneyFamePoint() const;
    /// At most one level higher. `reducePoints` also banks the points of this reset, or clears them with a new level.
    int GetLevelAfterReset(bool reducePoints);
    /// Settles the points and returns the new level, which `IncreasedLevel` then sets.
    int ExecuteReset();
    void IncreasedLevel(int level);

    void Update(float elapsed, bool isOfflineProgress);
    void NewSession(float elapsedTimeSinceLastSave);

    /// Finds the factories whose first build earns the event's medals.
    void InitScoresForEvent();
    void SetEventMedals(const QString& eventName, int medalCount, const QString& tokenName);

    /// Recomputes every blueprint score and fills in the blueprints' workshop values. None changes nothing.
    void OnBlueprintsUpdatedFromServer(const BlueprintMap* newBlueprints);
    std::shared_ptr<BlueprintTemplate> GetBlueprintForWorkshop(const QString& name) const;
    double GetSetScore(const QString& tag) const { return CurrentSetScores.ValueOr(tag); }
    /// Nobody can complete the set, because one of its products is deactivated.
    bool ContentMissingForSet(ScoreType type) const;
    bool IsIncompleteSet(ScoreType type) const;

    /// Whole seconds since 1970 on the device's wall clock, whatever its time zone.
    double GetCurrentTime() const;
    double SetTimerInDays(int days) const { return days * double{DAY_IN_SECONDS} + GetCurrentTime(); }
    double GetTimeToTimer(double timer) const { return std::max(timer - GetCurrentTime(), 0.0); }

    /// Takes over the saved progress of a server copy.
    void ReplaceProgress(const Score& server);

    JSON_FIELDS(FIELD(Achievements), FIELD(NextUniqueDay), FIELD(ElapsedSinceStartDay), FIELD(SecondsSinceLastReset),
                FIELD(SecondsAfterFirstStart), FIELD(IngameSecondsAfterFirstStart), FIELD(Favors), FIELD(MaxLevel),
                FIELD(UnclaimedEventReward), FIELD(NumSessions), FIELD(Points))

private:
    void ReportToLeaderboard(ScoreType type, int value) const;
    void RecordBestTime(ScoreType type);
    void UpdateMissionPoints();
    void AwardEventMedals();
    void CheckNextUniqueDay(float elapsed);

    void AutoUnlockBlueprint(const QString& productName);
    void ApplyBlueprint(const std::shared_ptr<BlueprintTemplate>& blueprint);
    void FindWeakestBlueprint(ScoreType set);
    void SubmitSetScore(ScoreType set);

    GameModel& workshop;
    /// The level of the last level-up, which older data must not undo.
    int newLevel = 0;
    /// Gold, silver, bronze.
    std::array<const FactoryModel*, 3> medalFactories{};
};

} // namespace wrenfall
