#pragma once

#include "engine/Text.h"

namespace wrenfall {
struct RewardScale;
}

/// What a level-up brings. The server draws a position on a scale, inside a window that the player places.
namespace wrenfall::ResetRewards {

inline constexpr int SCALE_END = 60;
/// A roll gives one of this many positions above the window's start, each as likely as the others.
inline constexpr int WINDOW = 25;

inline const QString LORE = u"Lore"_s;
inline const QString GEMS = u"Gems"_s;

// The services of the level-up screen and of the lore conversion, by their names in the catalogue.
inline const QString START_BOOST_PRODUCT = u"ResetBonus"_s;
inline const QString PREMIUM_CONVERSION_PRODUCT = u"PremiumMetaReset"_s;
inline const QString NO_RESET_CONVERSION_PRODUCT = u"PremiumMetaNoReset"_s;
inline QString SkipResetProduct(bool isCoreGame) { return isCoreGame ? u"SkipReset"_s : u"SkipResetEvent"_s; }
inline QString RerollProduct(bool isCoreGame) { return isCoreGame ? u"RerollReset"_s : u"RerollResetEvent"_s; }

enum class Kind { Lore, Gems, Token, EventToken, Blueprint };

Kind KindOf(const QString& rewardType);

/// The highest start of the window. `rewardIndex` is the position rolled before, or -1.
int NextMinReward(int rewardIndex, int pointsOnReset);
/// Of the segment above `leftPos` up to `rightPos`. The last segment also takes what lies beyond the scale.
double Chance(int leftPos, int rightPos, float minReward);
/// The number of the segment that holds a rolled position, counted from 0. Position 0 lies in the first segment, and
/// whatever lies beyond the scale in the last. An empty scale has the one segment of its lore.
int SegmentAt(const RewardScale& scale, int position);
/// The reward type of a rolled position.
QString RewardAt(const RewardScale& scale, int position);

/// `rate` is the points-to-lore rate with every bonus.
int LoreOnReset(int pointsOnReset, int level, int rate);
/// All the lore of a level-up: `loreOnReset` whatever was rolled, and twice that for a "Double" reward.
qint64 LoreWithReward(int loreOnReset, const QString& rewardType);
int GemReward(int level, bool isCoreGame);

/// The level at which the workshop starts again after a premium lore conversion.
int PremiumLevelAfterRestart(int level);

} // namespace wrenfall::ResetRewards
