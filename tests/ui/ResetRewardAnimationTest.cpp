/*
 * Records which icons a reward slot shows while it spins towards a rolled entry. Each roll sets
 * the entry, raises the reward count and lets time pass until the spin ends.
 */
#include "ui/animations/ResetRewardAnimation.h"

#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

class ResetRewardAnimationTest : public testing::Test, public TestEngine {
protected:
    ResetRewardAnimationTest()
    {
        // Only A, B and C take turns in the spin, as Lore has an amount of 0 and Locked a chance
        // of 0.
        const std::tuple<const char*, double, double> entries[]{
            {"A", 0.2, -1}, {"Lore", 0.2, 0}, {"B", 0.3, -1}, {"Locked", 0, -1}, {"C", 0.3, 5}};
        for (const auto& [icon, chance, amount] : entries) {
            QObject& entry = rewards.Emplace();
            entry.setProperty("Icon", icon);
            entry.setProperty("OldChance", chance);
            entry.setProperty("Amount", amount);
        }
        animation.setProperty("rewards", QVariant::fromValue<CollectionModel*>(&rewards));
        animation.SetRewardCount(count);
    }

    /// The icons that the slot showed, joined.
    QString Roll(int rolledIndex)
    {
        QString shown;
        // Cleared before the notifier is added, so that the recording holds only what the roll
        // sets.
        animation.Icon = QString();
        const auto watch = animation.Icon.addNotifier([&] { shown += animation.Icon.value(); });
        animation.setProperty("currentRewardEntry", QVariant::fromValue(rewards.ContextAt(rolledIndex)));
        animation.SetRewardCount(++count);
        Frame();
        EXPECT_TRUE(PassUntil([&] { return !animation.Spinning; }, 5));
        return shown;
    }

    int count = 3;
    Collection<QObject> rewards;
    ResetRewardAnimation animation;
};

TEST_F(ResetRewardAnimationTest, FlipsAtLeastEightTimesAndAlwaysEnds)
{
    Frame();
    EXPECT_FALSE(animation.Spinning);

    EXPECT_EQ(Roll(4), "ABCABCABC");
    // The eighth flip shows B but is too early to stop, so C, A and B follow, eleven in all.
    // Locked has no turn in the cycle and comes right after the eighth.
    EXPECT_EQ(Roll(2), "ABCABCABCAB");
    EXPECT_EQ(Roll(3), "ABCABCABLocked");
    EXPECT_EQ(Roll(-1), "ABCABCABC");

    animation.setProperty("showAnimations", false);
    EXPECT_EQ(Roll(0), "");
}

} // namespace
} // namespace wrenfall
