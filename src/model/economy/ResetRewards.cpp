/*
 * Works out what a rolled position on the reward scale brings, how likely a segment is, and how
 * much lore or how many gems a level-up gives. A segment runs from just above the previous key up
 * to and including its own, and both the chance and the lookup rely on that. The functions keep no
 * state.
 */
#include "model/economy/ResetRewards.h"

#include "engine/Numbers.h"
#include "model/records/MetaData.h"

namespace wrenfall::ResetRewards {

Kind KindOf(const QString& rewardType)
{
    if (rewardType.contains(LORE))
        return Kind::Lore;
    if (rewardType == GEMS)
        return Kind::Gems;
    if (rewardType.startsWith(u"Token"))
        return Kind::Token;
    // Whatever matches no test counts as a blueprint, so a new type needs its test above this
    // line.
    return rewardType.startsWith(u"Event") ? Kind::EventToken : Kind::Blueprint;
}

int NextMinReward(int rewardIndex, int pointsOnReset)
{
    return rewardIndex < 0 ? std::min(2 * pointsOnReset, SCALE_END) : rewardIndex + 1;
}

double Chance(int leftPos, int rightPos, float minReward)
{
    const auto left = static_cast<float>(leftPos);
    const auto right = static_cast<float>(rightPos < SCALE_END ? rightPos : rightPos + WINDOW + 1);
    // A segment from 20 to 40 and a window from 10 to 35 share 15 of 25 positions, which gives
    // 0.6. Without an overlap the difference is not positive, and the result is 0.
    return std::max((std::min(right, minReward + WINDOW) - std::max(left, minReward)) / WINDOW, 0.0f);
}

int SegmentAt(const RewardScale& scale, int position)
{
    // Each segment ends at its key, but the last one at the end of the scale, whatever its key.
    const auto segment = scale.lower_bound(position);
    // With keys 20, 40 and 60, position 20 lies in segment 0, 21 in 1 and 75 in 2.
    const auto count = static_cast<int>(scale.size());
    return segment == scale.end() ? std::max(count - 1, 0) : static_cast<int>(std::distance(scale.begin(), segment));
}

QString RewardAt(const RewardScale& scale, int position)
{
    return scale.empty() ? LORE : std::next(scale.begin(), SegmentAt(scale, position))->second;
}

int LoreOnReset(int pointsOnReset, int level, int rate)
{
    return RoundToInt(std::pow(pointsOnReset, 1 + 0.01 * level) * rate);
}

qint64 LoreWithReward(int loreOnReset, const QString& rewardType)
{
    const bool isDoubled = KindOf(rewardType) == Kind::Lore && rewardType.contains(u"Double");
    // Widened before the doubling, which could overflow an int.
    return qint64{loreOnReset} * (isDoubled ? 2 : 1);
}

int GemReward(int level, bool isCoreGame) { return isCoreGame ? level / 4 + 2 : 15; }

// Level 45 restarts at 15, and 31 or anything below at 1.
int PremiumLevelAfterRestart(int level) { return std::max(level - 30, 1); }

} // namespace wrenfall::ResetRewards
