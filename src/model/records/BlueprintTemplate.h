#pragma once

#include "engine/data/Dictionary.h"
#include "engine/data/Record.h"

#include <memory>

namespace wrenfall {

/// A lasting upgrade of one product. The core workshop sells a product at the revenue of its best unlocked blueprint.
struct BlueprintTemplate {
    /// The level whose price defines the sell reward.
    static constexpr int SELL_LEVEL = 30;
    static constexpr double PRICE_FACTOR = 1.08;

    /// The product.
    QString Name;
    int Stage = 0;
    /// 0 while the blueprint is owned but not unlocked.
    int UpgradeLevel = 0;
    /// The revenue at upgrade level 1.
    double StageBaseRevenue = 0;

    // Not stored: filled from the factory template whenever the blueprints are applied to the core workshop.
    QString Icon;
    bool InWorkshop = false;
    double ScoreValue = 0;
    double OriginalRevenue = 0;
    double ConstructionPrice = 0;

    /// In lore. A blueprint of an unknown product is priced like the cheapest possible one.
    double BasePrice() const;
    double CurrentRevenue() const;
    double GetUpgradedRevenue(int numUpgraded) const;
    /// The lore for the next upgrade.
    int GetUpgradePrice() const;
    /// The lore for selling, at the player's rate including the premium bonus (`MetaManager::GetPointsToLore`).
    int SellReward(int pointsToLore) const;

    static double CalcScore(double revenue, double originalRevenue);

    JSON_FIELDS(FIELD(Name), FIELD(Stage), FIELD(UpgradeLevel), FIELD(StageBaseRevenue),
                field.Computed("BasePrice", self.BasePrice()), field.Computed("CurrentRevenue", self.CurrentRevenue()))
};

/// By blueprint id; no entry is null. Shared, because workshops and screens hold a blueprint past the next answer.
using BlueprintMap = Dictionary<std::shared_ptr<BlueprintTemplate>>;

} // namespace wrenfall
