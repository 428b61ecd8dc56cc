#pragma once

#include "hub/KynManager.h"

namespace wrenfall {

class LocalNotifications;

/// The hub of a regional edition that has no hub service: a local user of the highest VIP rank, and a fixed list of
/// promotions. It takes the place of `KynManagerImpl` in that edition only.
class KynManagerOssin final : public KynManager {
public:
    static inline const QString FIRST_START_EPOCH_KEY = u"firstStartEpoch"_s;

    /// Makes the user and the campaigns. Call it once everyone has subscribed.
    void Wake();

    /// Announces the moments still to come under consecutive ids, and leaves `notificationId` at the next free one.
    void AppendCampaignNotifications(LocalNotifications& notifications, int& notificationId) const;

private:
    /// Unix seconds.
    qint64 starterPackStart = 0;
    qint64 starterPackReminder = 0;
    qint64 incomePromoStart = 0;
};

} // namespace wrenfall
