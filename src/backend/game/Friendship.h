#pragma once

#include "engine/Text.h"
#include "engine/data/Record.h"

#include <vector>

namespace wrenfall::backend {

/// One player's half of a friendship.
struct FriendshipSide {
    QString PlayerId;
    /// What this player calls the other; none for the other's own name.
    QString Nickname;
    /// The days of the friendship on which this player invested, in rising order.
    std::vector<int> InvestedDays;

    int InvestmentsUpTo(int day) const;

    JSON_FIELDS(FIELD(PlayerId), FIELD(Nickname), FIELD(InvestedDays))
};

/// Two players who invest in each other by turns: once a day, and never two investments ahead of the other.
/// A built-in friend has the player's own id on both sides, and returns every investment at once.
struct Friendship {
    QString Id;
    qint64 StartMs = 0;
    /// Stored in either order, and turned round for the player who asks.
    FriendshipSide Mine;
    FriendshipSide Theirs;

    bool IsBuiltIn() const { return Mine.PlayerId == Theirs.PlayerId; }
    /// From 0.
    int DayAt(qint64 nowMs) const;
    /// Rises with the investments that were returned.
    int Level() const;
    bool CanInvest(int today) const;
    void Invest(int today);
    /// Who was ahead at the end of each of the last days: 1 for the player, -1 for the friend, 0 for neither.
    std::vector<int> RecentDays(int today) const;

    JSON_FIELDS(FIELD(Id), FIELD(StartMs), FIELD(Mine), FIELD(Theirs))
};

} // namespace wrenfall::backend
