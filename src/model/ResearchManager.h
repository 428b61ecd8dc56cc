#pragma once

#include "engine/data/Record.h"
#include "model/CappedCount.h"
#include "model/Listener.h"

#include <QString>

namespace wrenfall {

class FactoryModel;
class GameModel;

/// The scientists of a workshop, who make its factories available one after another.
class ResearchManager {
public:
    using OnResearchDone = Listener<>::Callback;

    /// The price of the second scientist, and its growth with each further one.
    static constexpr double ConstructionPrice = 50;
    static constexpr double CostIncreaseFactor = 1.15;

    explicit ResearchManager(GameModel& workshop) : workshop(workshop) {}

    /// The number of scientists.
    CappedCount ResearchPoints;

    /// The price of the next scientist while `point` are owned.
    static double GetResearchPointPrice(int point);
    double NextResearchPointPrice() const { return GetResearchPointPrice(ResearchPoints); }
    /// Research per second.
    double ResearchPointFactor() const;
    /// The caller has checked the money.
    void BuyResearchPoint(int numUpgrades, double price);
    void EnsureOneResearchPoint() { ResearchPoints = std::max(ResearchPoints.Value(), 1); }

    FactoryModel* CurrentResearch() const { return currentResearch; }
    QString CurrentResearchName() const;
    /// Points research at a product. Without a known one, the next step chooses the target itself.
    void Research(const QString& name);
    void ClearCurrentResearch() { currentResearch = nullptr; }

    /// The callback runs whenever the factories that can be researched or built may have changed.
    [[nodiscard]] Subscription SetOnResearchDoneCallback(OnResearchDone callback)
    {
        return researchDone.Set(std::move(callback));
    }

    void Update(double elapsed);
    void FactoryResearched(FactoryModel& factory);
    /// Reveals the factory's consumers, and after an ingot the ores of the next age.
    void ShowSubsequentResearchs(FactoryModel& factory);
    void OptionalBlueprintAcquired(FactoryModel& factory);

    JSON_FIELDS(FIELD(ResearchPoints))

private:
    void StartNextResearch();
    void RevealOresAfter(const FactoryModel& factory);

    GameModel& workshop;
    FactoryModel* currentResearch = nullptr;
    Listener<> researchDone;
};

} // namespace wrenfall
