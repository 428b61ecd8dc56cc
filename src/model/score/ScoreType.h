#pragma once

#include <QString>

#include <ranges>

namespace wrenfall {

enum class ScoreType {
    // Statistics, which are saved
    Level,
    MaxMoneyBase10,
    NumVendorsBought,
    NumScientistsBought,
    Persistency,
    SecondsToFirstMillion,
    SecondsToFirstTrillion,
    SecondsToFirstQuintillion,
    SecondsToCopperAge,
    SecondsToBronzeAge,
    SecondsToIronAge,
    EventMedals,
    // Blueprint scores, which follow from the meta data
    TotalBlueprintScore,
    WoodSet,
    LeatherSet,
    CopperSet,
    BronzeSet,
    IronSet,
    LuxurySet,
    ModernResourcesSet,
    RefinedModernResourcesSet,
    SyntheticMaterialsSet,
    MilitaryGearSet,
    GamingSet,
    RenaissanceSet,
    IndustrialSet,
    MiningSet,
    ResearchSet,
    ExplorationSet,
    ModernExplorationSet,
    ModernTechnologySet,
    GemsSet,
    EmeraldSet,
    RubySet,
    SapphireSet,
    OnyxSet,
    HammerSet,
    KnifeSet,
    ModernWeaponsSet,
    MusicSet,
    VehiclesSet,
    EntertainmentSet,
    FarmhouseSet,
    WinterwearSet,
    SkycraftSet,
    Max,
};

constexpr bool IsBlueprintScore(ScoreType type) { return type >= ScoreType::TotalBlueprintScore; }

/// Every score type from `first` on, in order.
inline auto ScoreTypesFrom(ScoreType first)
{
    return std::views::iota(static_cast<int>(first), static_cast<int>(ScoreType::Max))
        | std::views::transform([](int value) { return static_cast<ScoreType>(value); });
}

/// Its name as written above.
QString ToText(ScoreType type);
/// The tag that a set's factories carry, such as "Wood"; "Total" for the score of all blueprints.
QString ScoreToTag(ScoreType type);

} // namespace wrenfall
