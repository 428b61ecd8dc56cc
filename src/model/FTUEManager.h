#pragma once

#include "engine/data/Record.h"
#include "model/factory/FactorySaveData.h"

#include <QString>

#include <array>

namespace wrenfall {

class GameModel;

/// The tutorial of one workshop: moves on when the player has done what a step teaches, or has got past it anyway.
class FTUEManager {
public:
    enum class Step {
        Start,
        Speedup,
        SellStorage,
        Upgrade,
        BuyClub,
        DragUnits,
        BuyArrows,
        LevelUp,
        Part1Completed,
        ResearchUnlocked,
        VendorsUnlocked,
        BlueprintsUnlocked,
        AutoBuildUnlocked,
        ExpeditionsUnlocked,
        Completed,
    };

    static QString StepName(Step step);

    explicit FTUEManager(GameModel& workshop) : workshop(workshop) {}

    Step CurrentStep = Step::Start;

    /// The guided beginning is over; the later steps only introduce what each level unlocks.
    bool FTUECompleted() const { return CurrentStep > Step::LevelUp; }
    bool FTUEProgressed() const { return CurrentStep > Step::DragUnits; }

    void Update(float elapsed);
    /// Builds and researches what the current step needs.
    void PrepareWorkshopForTutorial();
    void RetrackLastStepComplete() const;
    /// Tracks that the player skipped the hints. The step stays.
    void CompleteIntroduction() const;

    JSON_FIELDS(FIELD(CurrentStep))

private:
    /// X and Y of the first factory, then of the second.
    using Positions = std::array<int, 4>;

    Positions FactoryPositions() const;
    bool IsFactoryBuilt(int index) const;
    bool IsStepDone() const;
    void AdvanceToNextStep();
    void TrackStepDone() const;

    GameModel& workshop;
    float timeSinceLastStep = 0;
    Positions recordedPositions{NEVER_MOVED_POS, NEVER_MOVED_POS, NEVER_MOVED_POS, NEVER_MOVED_POS};
};

} // namespace wrenfall
