/*
 * Follows the reward wheel from SetRoll over the highlighted slots to the winner and the result. A
 * notifier records each change of the highlighted slot, so a test can check the whole path and not
 * just its end. Which slots take part depends on the cool-downs, and StartFinishSequence on the
 * roll plays the part of the server's answer.
 */
#include "screens/meta/friends/FriendRewardAnimation.h"
#include "FriendsFixture.h"
#include "model/records/Options.h"
#include "screens/meta/friends/RewardAnimContext.h"
#include "screens/meta/friends/RewardTimerContext.h"

namespace wrenfall {
namespace {

/// A roll on the mentor's window, level 0 on the first tier, where slot s holds reward type s.
class FriendRewardAnimationTest : public FriendsFixture {
protected:
    RewardAnimContext& Roll(int slot) { return Friends().CurrentRewardAnim.Emplace(Friends(), 0, slot); }

    /// Every type but these cools down.
    static void KeepFree(std::initializer_list<int> freeSlots)
    {
        for (int type = 0; type < Friends().RewardTimer.Count(); ++type) {
            const bool isFree = std::find(freeSlots.begin(), freeSlots.end(), type) != freeSlots.end();
            // An empty text marks a type as free, while a time keeps it out of the roll.
            Friends().RewardTimer[type]->Time = isFree ? QString() : u"5h"_s;
        }
    }

    FriendRewardAnimation wheel;
    std::vector<int> highlighted;
    // Declared last because its callback uses both members above. Members are destroyed in reverse
    // order, so the notifier is gone before the wheel and the vector.
    QPropertyNotifier steps =
        wheel.HighlightedSlot.addNotifier([this] { highlighted.push_back(wheel.HighlightedSlot.value()); });
};

TEST_F(FriendRewardAnimationTest, WithOneFreeCellTheWheelStopsOnItWithoutWaitingForTheServer)
{
    KeepFree({4});
    RewardAnimContext& roll = Roll(4);
    wheel.SetRoll(&roll);
    Pass(1.1);
    EXPECT_TRUE(wheel.ShowRewards);
    EXPECT_EQ(wheel.RewardsScale.value(), 1.5);

    ASSERT_TRUE(PassUntil([this] { return wheel.WinnerSlot == 4; }, 2));
    EXPECT_THAT(highlighted, testing::Each(4));
    EXPECT_FALSE(wheel.ShowResult);
    ASSERT_TRUE(PassUntil([this] { return wheel.ShowResult.value(); }, 3.1));
    // Still -1, as this roll never got an answer: the wheel came to its end alone.
    EXPECT_EQ(roll.RolledReward.value(), -1);
}

TEST_F(FriendRewardAnimationTest, AnAnswerOnTheRolledSlotTurnsTheWheelOnceMoreAroundAndItWrapsFromTheLastCell)
{
    KeepFree({0, 1, 2, 3, 4, 5, 6, 7, 8});
    RewardAnimContext& roll = Roll(2);
    wheel.SetRoll(&roll);
    // More than nine entries mean that a full round is over, and waiting for slot 2 places the
    // answer exactly on the rolled slot.
    ASSERT_TRUE(PassUntil([this] { return highlighted.size() > 9 && wheel.HighlightedSlot == 2; }));
    EXPECT_EQ(highlighted[8], 8);
    EXPECT_EQ(highlighted[9], 0);

    const std::size_t answeredAt = highlighted.size();
    roll.StartFinishSequence();
    ASSERT_TRUE(PassUntil([this] { return wheel.WinnerSlot == 2; }, 30));
    // The wheel may not stop where it is. It takes nine more steps, 3 to 8 and then 0, 1 and 2,
    // and ends on slot 2 again.
    EXPECT_EQ(highlighted.size() - answeredAt, 9u);
    EXPECT_EQ(highlighted.back(), 2);
    for (std::size_t step = 1; step < highlighted.size(); ++step)
        EXPECT_EQ(highlighted[step], (highlighted[step - 1] + 1) % 9);
}

TEST_F(FriendRewardAnimationTest, WithoutAnimationsTheEndShowsInOneFrameOnceTheServerHasAnswered)
{
    Ingame::Instance->Options->SetShowAnimations(false);
    KeepFree({0, 1, 2, 3, 4, 5, 6, 7, 8});
    RewardAnimContext& roll = Roll(6);
    wheel.SetRoll(&roll);
    // Even without animations the result has to wait for the answer, and no slot is highlighted
    // meanwhile.
    Pass(2);
    EXPECT_FALSE(wheel.ShowResult);
    EXPECT_TRUE(highlighted.empty());

    roll.StartFinishSequence();
    Frame();
    EXPECT_TRUE(wheel.ShowResult);
    EXPECT_EQ(wheel.WinnerSlot.value(), 6);
    EXPECT_TRUE(wheel.ShowImage);

    wheel.OnResultClicked();
    Pass(1);
    EXPECT_FALSE(wheel.ShowResult);
}

} // namespace
} // namespace wrenfall
