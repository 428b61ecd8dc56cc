#pragma once

#include "engine/data/Record.h"

#include <QString>

#include <limits>
#include <vector>

namespace wrenfall {

/// One friendship. The friends screen adds entries of its own for the computer-run friends.
struct FriendData {
    static constexpr QStringView NPC_MENTOR = u"NPC_MENTOR";
    static constexpr QStringView NPC_VIP = u"NPC_VIP";
    static constexpr QStringView NPC_INVITE = u"NPC_INVITE";
    static constexpr qint64 NO_TIMER = std::numeric_limits<qint64>::min();

    /// Both user ids, joined by "#".
    QString FriendsId;
    QString Name;
    /// The name before the player gave this friend another one.
    QString OriginalName;
    /// Seconds, or `NO_TIMER`.
    qint64 TimeToNextDay = 0;
    int CurrentDay = 0;
    int Level = 0;
    int Portrait = 1;
    /// The last is today; 0 and -2 are days without an investment.
    std::vector<int> RecentDays = {-2};
    bool CanInvest = false;

    /// The key of two users' friendship, the same in either order; none for one and the same user.
    static QString FriendsIdOf(const QString& userId, const QString& otherId)
    {
        // As in a dictionary: case counts only between ids that are otherwise equal, and then lower case is first.
        int order = userId.compare(otherId, Qt::CaseInsensitive);
        if (order == 0)
            order = otherId.compare(userId);
        if (order == 0)
            return {};
        return order < 0 ? userId + u'#' + otherId : otherId + u'#' + userId;
    }

    /// The sort key of the friends list.
    int Order() const
    {
        if (Name == NPC_MENTOR)
            return 100;
        if (Name == NPC_VIP)
            return 99;
        return Name == NPC_INVITE ? 98 : Level;
    }

    JSON_FIELDS(FIELD(FriendsId), FIELD(Name), FIELD(OriginalName), FIELD(TimeToNextDay), FIELD(CurrentDay),
                FIELD(Level), FIELD(Portrait), FIELD(RecentDays), FIELD(CanInvest),
                field.Computed("Order", self.Order()))
};

} // namespace wrenfall
