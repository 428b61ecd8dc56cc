/*
 * Checks the rules of the game's economy as plain functions, without a game model: the chances and
 * segments of the reset reward, the tokens of an event pass, and the window of friends.
 */
#include "model/economy/EventOffers.h"
#include "model/economy/FriendBoard.h"
#include "model/economy/ResetRewards.h"
#include "model/records/MetaData.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

using namespace testing;

TEST(Economy, TheWindowSharesItsChancesAmongTheSegments)
{
    const auto chances = [](int pointsOnReset) {
        // More points move the window up the scale, so the chances shift to the later segments.
        // Each expected row adds up to 100.
        const auto min = static_cast<float>(ResetRewards::NextMinReward(-1, pointsOnReset));
        std::vector<double> percent;
        for (const auto& [left, right] : {std::pair(0, 10), {10, 30}, {30, 45}, {45, 60}})
            percent.push_back(std::round(100 * ResetRewards::Chance(left, right, min)));
        return percent;
    };
    EXPECT_THAT(chances(5), ElementsAre(0, 80, 20, 0));
    EXPECT_THAT(chances(20), ElementsAre(0, 0, 20, 80));
    EXPECT_THAT(chances(110), ElementsAre(0, 0, 0, 100));
}

TEST(Economy, EveryRolledPositionHasItsSegment)
{
    // The last key need not be 60: the last segment ends with the scale.
    const RewardScale scale{{10, u"A"_s}, {30, u"B"_s}, {45, u"C"_s}, {50, u"D"_s}};
    std::vector<int> segments;
    // A key belongs to the segment that it ends: 10 is still in the first and 11 in the second.
    // Positions beyond the last key stay in the last segment.
    for (const int position : {0, 1, 10, 11, 30, 31, 45, 46, 50, 51, 60, 85})
        segments.push_back(ResetRewards::SegmentAt(scale, position));
    EXPECT_THAT(segments, ElementsAre(0, 0, 0, 1, 1, 2, 2, 3, 3, 3, 3, 3));
    EXPECT_EQ(ResetRewards::RewardAt(scale, 0), u"A");
    EXPECT_EQ(ResetRewards::RewardAt(scale, 85), u"D");
    // An empty scale has no segment to look up and yields lore.
    EXPECT_EQ(ResetRewards::RewardAt({}, 20), ResetRewards::LORE);
}

TEST(Economy, APassPromisesAsManyTokensAsItsLevelsHold)
{
    for (const int cadence : {0, 2, 3, 4}) {
        const auto terms = EventPassTerms::FromItems({u"MaxLevel50"_s, Format(u"TokenCadence{0}", cadence)});
        int tokenLevels = 0;
        // Counts level by level, so that the formula behind TokenDrops is compared with a result
        // found another way.
        for (int level = 1; level <= terms.MaxLevel; ++level)
            tokenLevels += IsEventTokenLevel(level, cadence);
        EXPECT_EQ(terms.TokenDrops(), tokenLevels) << cadence;
    }
}

TEST(Economy, AFriendsWindowFollowsLevelAndRank)
{
    const auto cell = FriendBoard::Cell::InWindow(2, 1, 4);
    // The index, the reward type and the investment are all derived from this one cell.
    EXPECT_EQ(cell.Index(), 21);
    EXPECT_EQ(FriendBoard::REWARD_TYPES[cell.TypeIndex()], u"OreOutput"_s);
    EXPECT_EQ(FriendBoard::Investment({cell, true}).ToString(), u"3;2;Gems"_s);
}

} // namespace
} // namespace wrenfall
