#pragma once

#include "engine/Text.h"
#include "engine/data/Record.h"

#include <optional>

namespace wrenfall {

/// An event's rules.
struct EventSettings {
    QString AppName;
    QString AppBundleIdentifier;
    QString LevelScoreName;
    /// The name under which medals are counted, tracked and promoted.
    QString MedalsName;
    bool ResetsEnabled = true;
    bool AchievementsEnabled = false;
    /// Names the event's assets and its token item.
    QString TokenName;

    int VendorCapacity = 10;
    double ResetLoreMultiplier = 1;
    double VendorGain = 1;
    double ResearchSpeed = 1;
    double OfflineProgress = 1;
    double ProductionSpeed = 1;
    double ClickOutput = 1;
    double OreOutput = 1;
    int MaxLevel = 120;
    int TokenDropCadence = 4;

    QString GoalType;
    QString GoldGoal;
    QString SilverGoal;
    QString BronzeGoal;
    QString RareBlueprint1;
    QString RareBlueprint2;
    QString RareBlueprint3;
    int GoldMedals = 3;
    int SilverMedals = 2;
    int BronzeMedals = 1;
    int LevelSoftCap = 100;

    JSON_FIELDS(FIELD(AppName), FIELD(AppBundleIdentifier), FIELD(LevelScoreName), FIELD(MedalsName),
                FIELD(ResetsEnabled), FIELD(AchievementsEnabled), FIELD(TokenName), FIELD(VendorCapacity),
                FIELD(ResetLoreMultiplier), FIELD(VendorGain), FIELD(ResearchSpeed), FIELD(OfflineProgress),
                FIELD(ProductionSpeed), FIELD(ClickOutput), FIELD(OreOutput), FIELD(MaxLevel), FIELD(TokenDropCadence),
                FIELD(GoalType), FIELD(GoldGoal), FIELD(SilverGoal), FIELD(BronzeGoal), FIELD(RareBlueprint1),
                FIELD(RareBlueprint2), FIELD(RareBlueprint3), FIELD(GoldMedals), FIELD(SilverMedals),
                FIELD(BronzeMedals), FIELD(LevelSoftCap))
};

/// One event as the server announces it.
struct EventData {
    enum class EventState { Hidden, Preview, Running, Review };

    /// Empty when there is no event.
    QString Name;
    QString Description;
    QString Credits = u"Drawn by the Wrenfall team"_s;

    /// Seconds. They count down between refreshes and go on below 0.
    double TimeToStartPreview = 0;
    double TimeToStart = 0;
    double TimeToEnd = 0;
    double TimeToEndReview = 0;

    std::optional<EventSettings> Settings;

    /// Its settings, or the defaults when the server sent none.
    const EventSettings& Rules() const;
    /// Tells this run of the event from its other runs: each run counts its medals under a name of its own.
    QString RunName() const;
    EventState State() const;
    void UpdateTimer(double elapsed);

    JSON_FIELDS(FIELD(Name), FIELD(Description), FIELD(Credits), FIELD(TimeToStartPreview), FIELD(TimeToStart),
                FIELD(TimeToEnd), FIELD(TimeToEndReview), FIELD(Settings))
};

} // namespace wrenfall
