/*
 * Exercises the friend list as its players see it: adding a friend, investing by turns, the
 * rewards with their cooldowns and the limit on the list. Meta() and Core() speak for the device
 * chosen last, so the order of the switches decides whose view of the shared friendship a check
 * reads. Time passes through the test clock, which the tests move between sessions.
 */
#include "backend/BackendTest.h"

#include "model/economy/FriendBoard.h"

namespace wrenfall {
namespace {

using namespace testing;

class Friends : public BackendTest {
protected:
    void PlayOn(const QString& name, double secondsLater = 0)
    {
        UseDevice(name);
        Clock.Advance(secondsLater);
        Play();
    }

    bool Invest(const QString& friendsId, const QString& reward = u"None"_s)
    {
        return Friend(u"Invest"_s, friendsId, reward);
    }

    static FriendData Entry(const QString& friendsId) { return Meta().GetFriends()->ValueOr(friendsId); }
};

TEST_F(Friends, TwoPlayersInvestByTurnsAndTheirFriendshipGrows)
{
    const QString inviter = Prepare({});
    UseDevice(u"second"_s);
    PlayAs({});
    // All four requests succeed, yet the list ends at 4 entries, one more than the 3 a new player
    // has in the last test: an unknown id, the player's own and a repeated one add nothing.
    for (const QString& invite : {u"nobody"_s, UserId(), inviter, inviter})
        ASSERT_TRUE(Friend(u"Add"_s, invite));
    const QString id = MetaManager::FriendToFriendsId(inviter);
    ASSERT_EQ(Meta().GetFriends()->Count(), 4);
    EXPECT_EQ(Entry(id).Name, u"Player "_s + inviter.left(8));

    ASSERT_TRUE(Invest(id));
    Replay(DAY);
    EXPECT_FALSE(Entry(id).CanInvest) << "it is the friend's turn";
    // The last entry stands for the current day: it is 1 here and turns 0 below, once the friend
    // has invested as well.
    EXPECT_THAT(Entry(id).RecentDays, ElementsAre(-2, -2, -2, -2, -2, 1, 1));

    PlayOn(u"first"_s);
    ASSERT_TRUE(Entry(id).CanInvest);
    ASSERT_TRUE(Invest(id));
    EXPECT_FALSE(Entry(id).CanInvest);
    EXPECT_EQ(Entry(id).RecentDays.back(), 0);
    EXPECT_NEAR(Entry(id).TimeToNextDay, DAY, 60);

    PlayOn(u"second"_s);
    ASSERT_TRUE(Invest(id));
    PlayOn(u"first"_s, DAY);
    ASSERT_TRUE(Invest(id));
    EXPECT_EQ(Entry(id).Level, 1);
    ASSERT_TRUE(Friend(u"Refresh"_s, id));

    ASSERT_TRUE(Friend(u"Delete"_s, id));
    PlayOn(u"second"_s);
    EXPECT_EQ(Meta().GetFriends()->Count(), 3);
}

TEST_F(Friends, EveryTypeOfRewardIsGrantedAndThenCoolsDown)
{
    PlayAs({.Level = 7, .Gems = 3});
    const QString mentor = FriendNamed(FriendData::NPC_MENTOR).FriendsId;
    EXPECT_FALSE(FriendNamed(FriendData::NPC_VIP).CanInvest);
    const double income = Core().BonusManager.GetMultiplier(BonusEffects::Income);

    for (int slot = 0; slot < FriendBoard::WINDOW_SLOTS; ++slot) {
        ASSERT_TRUE(
            Invest(mentor, FriendBoard::Investment{FriendBoard::Cell::InWindow(0, 0, slot), slot == 1}.ToString()));
        EXPECT_NEAR(PremiumManager::TimeUntilDailyRewardAvailale(FriendBoard::REWARD_TYPES[slot]), 20 * HOUR, 1);
    }
    ExpectAgreement();
    EXPECT_EQ(Core().BonusManager.GetMultiplier(BonusEffects::Income), 2 * income);
    EXPECT_EQ(Gems(), 4);
    EXPECT_EQ(Pack(u"TokenApprentice"_s)->Tokens, 1);
    EXPECT_EQ(Pack(u"EventHarvest"_s)->Tokens, 1);
    EXPECT_EQ(PremiumManager::Inventory()->ItemInventory.Count(), 4) << "a booster, a warp, lore and the rating's";
    EXPECT_EQ(Entry(mentor).Level, 0) << "only the day's own investment counts";
    EXPECT_FALSE(Invest(mentor, u"2;1"_s));
    ASSERT_TRUE(Invest(mentor, u"None;Gems"_s)) << "the game rolled nothing, as every type cools down";
    EXPECT_EQ(Gems(), 4) << "and pays nothing for it";

    // A day outlasts the 20 hours of the cooldown, so the mentor takes investments again, and the
    // booster that doubled the income has run out.
    Clock.Advance(DAY);
    PlayAs({.VipPoints = 100});
    EXPECT_EQ(Core().BonusManager.GetMultiplier(BonusEffects::Income), income);
    EXPECT_TRUE(Entry(mentor).CanInvest);
    EXPECT_TRUE(Invest(FriendNamed(FriendData::NPC_VIP).FriendsId, u"2;1"_s));
}

TEST_F(Friends, AFullListTakesNoMore)
{
    // The inviter's list is the full one. The request still reports success, while the list of the
    // player who asked stays at 3.
    const QString inviter = Prepare({.Friends = FriendBoard::MAX_REAL_FRIENDS});
    UseDevice(u"second"_s);
    PlayAs({});
    ASSERT_TRUE(Friend(u"Add"_s, inviter));
    EXPECT_EQ(Meta().GetFriends()->Count(), 3);
}

} // namespace
} // namespace wrenfall
