/*
 * Places one segment of the reward scale as a bar, and hands its own positions to the parent when
 * the player aims at it.
 */
#include "screens/workshop/levelup/RewardEntry.h"

#include "model/economy/ResetRewards.h"
#include "screens/workshop/levelup/MoveAlongContext.h"

namespace wrenfall {
namespace {

/// Lifts a bar off its neighbour's end.
constexpr double ANCHOR_GAP = 0.002;

} // namespace

RewardEntry::RewardEntry(MoveAlongContext& parent, int leftPos, int rightPos, QString rewardType)
    : parent(parent), leftPos(leftPos), rightPos(rightPos), rewardType(std::move(rewardType))
{
    constexpr double end = ResetRewards::SCALE_END;
    // A left position below 1 starts the bar at exactly 0, with no gap; a right position below 1
    // ends it at 1, the full scale.
    AnchorPos = QPointF(leftPos < 1 ? 0 : leftPos / end + ANCHOR_GAP, rightPos < 1 ? 1 : rightPos / end + ANCHOR_GAP);
}

void RewardEntry::MaximizeChance() { parent.SetTarget(this, rewardType, leftPos, rightPos); }

} // namespace wrenfall

#include "moc_RewardEntry.cpp"
