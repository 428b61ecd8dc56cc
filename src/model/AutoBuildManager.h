#pragma once

#include "engine/data/Record.h"

#include <vector>

namespace wrenfall {

class FactoryModel;
class GameModel;

/// Every few seconds buys levels of the cheapest factory that is below its auto-build target.
class AutoBuildManager {
public:
    /// Seconds between two purchases, at production speed 1.
    static constexpr float PURCHASE_CADENCE = 5;

    struct ExecutedBuild {
        FactoryModel* Factory;
        int Levels;
    };

    explicit AutoBuildManager(GameModel& workshop) : workshop(workshop) {}

    FactoryModel* NextBuild = nullptr;
    /// Runs down at the production speed.
    float TimeToNextPurchase = PURCHASE_CADENCE;
    bool NotEnoughMoney = false;
    /// Set while the level-up screen is open.
    bool Pause = false;
    /// What was bought since the screen last cleared this list; one entry per factory.
    std::vector<ExecutedBuild> LastExecutedBuilds;

    /// The player's switch. Setting it restarts the timer.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool isEnabled);
    /// Seconds between two purchases at the current production speed.
    double ModifiedCadence() const;

    void Update(float elapsed);
    /// Lets go of the previous factories.
    void OnFactoriesLoaded();

    JSON_FIELDS(field("Enabled", self.enabled))

private:
    struct Choice;

    Choice ChooseCheapest() const;
    void BuyLevels(FactoryModel& factory);

    GameModel& workshop;
    bool enabled = true;
};

} // namespace wrenfall
