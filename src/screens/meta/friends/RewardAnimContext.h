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
    /// Ends the roll, and lets the friends screen follow the game again.
    Q_INVOKABLE void OnRemove();

private:
    FriendsContext& parent;
    int rolledReward;
};

} // namespace wrenfall
