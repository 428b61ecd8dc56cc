#pragma once

#include "engine/data/Dictionary.h"
#include "engine/data/Record.h"
#include "model/CappedCount.h"
#include "model/records/DrelEvent.h"
#include "model/score/ScoreType.h"

namespace wrenfall {

/// The saved statistics of a workshop, and the medals won in events.
struct AchievementStatistics {
    static constexpr int NOT_SET = -1;

    /// By the medal name of an event's run.
    Dictionary<int> EventMedals;
    CappedCount Level = 1;
    CappedCount MaxMoneyBase10 = 1;
    CappedCount NumVendorsBought;
    CappedCount NumScientistsBought;
    /// Unique days played.
    CappedCount Persistency = 1;
    /// Best times, counted from a level-up.
    CappedCount SecondsToFirstMillion = NOT_SET;
    CappedCount SecondsToFirstTrillion = NOT_SET;
    CappedCount SecondsToFirstQuintillion = NOT_SET;
    CappedCount SecondsToCopperAge = NOT_SET;
    CappedCount SecondsToBronzeAge = NOT_SET;
    CappedCount SecondsToIronAge = NOT_SET;

    JSON_FIELDS(FIELD(EventMedals), FIELD(Level), FIELD(MaxMoneyBase10), FIELD(NumVendorsBought),
                FIELD(NumScientistsBought), FIELD(Persistency), FIELD(SecondsToFirstMillion),
                FIELD(SecondsToFirstTrillion), FIELD(SecondsToFirstQuintillion), FIELD(SecondsToCopperAge),
                FIELD(SecondsToBronzeAge), FIELD(SecondsToIronAge))
};

/// The statistics by score type, and the trophies that follow from them.
struct AchievementsValues : AchievementStatistics {
    /// The events of the trophy room with the player's medals per tier, as of the last `ManageEventsList`.
    std::vector<DrelEvent> ActiveEvents;
    /// The events whose booster packs a VIP can request. The screens fill it.
    std::vector<DrelEvent> AvailableBoosterPacks;

    /// `NOT_SET` for a blueprint score.
    int GetValueForType(ScoreType type) const;
    /// Ignores the medals and the blueprint scores.
    void SetValueForType(ScoreType type, int value);
    bool ContainsKey(ScoreType type) const;

    /// Never lowers a count.
    void SetEventMedals(const QString& eventName, int value);
    int GetEventMedalsCount(const QString& eventName) const { return EventMedals.ValueOr(eventName); }
    int GetEventMedalsCount() const;
    /// How many runs of an event brought at least `medalTier` medals.
    int GetChosenTierMedalsCount(const QString& eventName, const QString& altEventName, int medalTier) const;
    void ManageEventsList();
};

} // namespace wrenfall
