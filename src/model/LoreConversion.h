#pragma once

#include "engine/Text.h"

/// The rate at which points become lore. Each step costs 15 % more alltime lore than the one before.
namespace wrenfall::LoreConversion {

inline constexpr double CONVERSION_BASE_FACTOR = 1.15;
/// The alltime lore that the first step costs.
inline constexpr double CONVERSION_BASE_VALUE = 1000;
inline constexpr int STARTING_RATE = 10;
/// The persistent bonus that adds to the rate of a level-up.
inline const QString BONUS_UPGRADE = u"PersistentBonusLore"_s;

/// The rate that this much alltime lore allows, without the premium bonus.
qint64 PotentialRate(qint64 alltimeLore);
/// The alltime lore at which that rate rises by one.
qint64 LoreNeededForNextRate(qint64 alltimeLore);
/// What a level-up adds to the rate: the upgrade's level, or the multiplier of a lore promotion if that is more.
int BonusLore(int upgradeLevel, const QString& promotedProduct, int promotedMulti);

} // namespace wrenfall::LoreConversion
