#pragma once

#include "engine/binding/Collection.h"
#include "engine/binding/Context.h"

namespace wrenfall {

class FriendRewardContext;
class FriendsContext;

/// One roll on a friend's window: the nine cells, and the slot that the server accepted.
class RewardAnimContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    /// The window's cells, by local slot; borrowed from the board.
    BOUND_LIST(FriendRewardContext, Rewards)
    /// -1 until the server has accepted the investment.
    BOUND(int, RolledReward, -1)
    /// Markup.
    BOUND(QString, RolledRewardText)
    /// How long the rolled multiplier works: the time left of its type's cool-down, which the grant starts. Empty for
    /// a reward that is had at once, and until the server has granted it.
    BOUND(QString, RolledRewardLasts)
    /// The pitch of the board's cells, which the roll's cells keep.
    Q_PROPERTY(double RewardX READ RewardX CONSTANT)
    Q_PROPERTY(double RewardY READ RewardY CONSTANT)

public:
    /// The window is that of the friendship level, on the tier of the dynasty rank.
    RewardAnimContext(FriendsContext& parent, int friendshipLevel, int rolledSlot);
    ~RewardAnimContext() override;

    static double RewardX();
    static double RewardY();

    void StartFinishSequence() { RolledReward = rolledReward; }
    /// Each frame while the roll is shown.
    void Update();
    /// Ends the roll, and lets the friends screen follow the game again.
    Q_INVOKABLE void OnRemove();

private:
    FriendsContext& parent;
    int rolledReward;
    /// The reward type whose cool-down the rolled multiplier lasts; empty for a reward had at once.
    QString lastingType;
};

} // namespace wrenfall
