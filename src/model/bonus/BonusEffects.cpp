/*
 * Looks up the text of an effect by its number, so the table must keep the order of the enum.
 */
#include "model/bonus/BonusEffects.h"

#include <array>

namespace wrenfall {

QString ToText(BonusEffects effect)
{
    static constexpr std::array NAMES{"Income",         "Click_Output",   "Offline_Production", "OreOutput",
                                      "Research_Speed", "Vendor_Revenue", "Vendor_Capacity",    "ProductionSpeed",
                                      "GemsOutput",     "PointsToLore",   "BlueprintCap",       "Max"};
    // The extra entry is `Max`. This catches a forgotten name, but not two that are swapped.
    static_assert(NAMES.size() == BONUS_EFFECT_COUNT + 1);
    return QString::fromLatin1(NAMES.at(static_cast<std::size_t>(effect)));
}

} // namespace wrenfall
