/*
 * Turns a score type into text by using the enum's value as an index into a list of names, and
 * shortens that name to a factory tag. `ScoreToTag` builds on `ToText`, so renaming a set here
 * changes its tag too.
 */
#include "model/score/ScoreType.h"

#include "engine/Text.h"

#include <array>

namespace wrenfall {

QString ToText(ScoreType type)
{
    // Must follow the order of `ScoreType`: WoodSet has the value 13 and so takes the fourteenth
    // name. Two names in swapped places would still compile, and give both types the wrong text.
    static constexpr std::array NAMES{"Level",
                                      "MaxMoneyBase10",
                                      "NumVendorsBought",
                                      "NumScientistsBought",
                                      "Persistency",
                                      "SecondsToFirstMillion",
                                      "SecondsToFirstTrillion",
                                      "SecondsToFirstQuintillion",
                                      "SecondsToCopperAge",
                                      "SecondsToBronzeAge",
                                      "SecondsToIronAge",
                                      "EventMedals",
                                      "TotalBlueprintScore",
                                      "WoodSet",
                                      "LeatherSet",
                                      "CopperSet",
                                      "BronzeSet",
                                      "IronSet",
                                      "LuxurySet",
                                      "ModernResourcesSet",
                                      "RefinedModernResourcesSet",
                                      "SyntheticMaterialsSet",
                                      "MilitaryGearSet",
                                      "GamingSet",
                                      "RenaissanceSet",
                                      "IndustrialSet",
                                      "MiningSet",
                                      "ResearchSet",
                                      "ExplorationSet",
                                      "ModernExplorationSet",
                                      "ModernTechnologySet",
                                      "GemsSet",
                                      "EmeraldSet",
                                      "RubySet",
                                      "SapphireSet",
                                      "OnyxSet",
                                      "HammerSet",
                                      "KnifeSet",
                                      "ModernWeaponsSet",
                                      "MusicSet",
                                      "VehiclesSet",
                                      "EntertainmentSet",
                                      "FarmhouseSet",
                                      "WinterwearSet",
                                      "SkycraftSet",
                                      "Max"};
    // The + 1 counts the entry for `Max` itself, whose value equals the number of types before it.
    // A type added to only one of the two lists stops the build here.
    static_assert(NAMES.size() == static_cast<std::size_t>(ScoreType::Max) + 1);
    // `at` throws std::out_of_range for a number that is no score type; a negative one becomes a
    // huge index and is caught as well.
    return QString::fromLatin1(NAMES.at(static_cast<std::size_t>(type)));
}

QString ScoreToTag(ScoreType type)
{
    // WoodSet becomes "Wood", while a name without "Set", such as Level, comes back whole. The
    // total needs its own case, or it would give "TotalBlueprintScore".
    return type == ScoreType::TotalBlueprintScore ? u"Total"_s : ToText(type).remove(u"Set"_s);
}

} // namespace wrenfall
