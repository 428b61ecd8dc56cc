#pragma once

#include <QString>

namespace wrenfall {

/// What a multiplier scales. No workshop rule reads the last three: they are the meta layer's.
enum class BonusEffects {
    Income,
    Click_Output,
    Offline_Production,
    OreOutput,
    Research_Speed,
    Vendor_Revenue,
    Vendor_Capacity,
    ProductionSpeed,
    GemsOutput,
    PointsToLore,
    BlueprintCap,
    Max,
};

inline constexpr int BONUS_EFFECT_COUNT = static_cast<int>(BonusEffects::Max);

/// Its name as written above, which phrases and premium upgrades use too.
QString ToText(BonusEffects effect);

} // namespace wrenfall
