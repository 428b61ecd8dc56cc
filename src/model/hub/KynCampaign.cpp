/*
 * Tells the time on the scale that campaigns use, and gives the names of campaign and event types.
 */
#include "model/hub/KynCampaign.h"

#include "engine/Numbers.h"
#include "engine/time/Clock.h"

#include <array>

namespace wrenfall {

qint64 KynCampaign::Now(const Clock& clock)
{
    const QDateTime now = clock.LocalNow();
    // Noon at UTC+2 is 10:00 UTC; adding the offset of 7200 seconds makes it read as 12:00.
    return RoundToInt<qint64>(static_cast<double>(now.toMSecsSinceEpoch()) / 1000) + now.offsetFromUtc();
}

QString KynCampaign::NameOf(CapmaignTypes type)
{
    static const std::array NAMES{u"News"_s, u"Promo"_s, u"Popup"_s, u"TransactionDefinition"_s, u"RankEvent"_s};
    return NAMES.at(static_cast<std::size_t>(type));
}

double KynCampaign::RemainingTime(qint64 now) const
{
    // At `endTime` itself this is already 0, so `IsActive` is false.
    return HasStarted(now) && endTime >= now ? static_cast<double>(endTime) - static_cast<double>(now) : 0;
}

QString ToText(EngagementTrackingTypes type)
{
    static const std::array NAMES{u"news_shown"_s,     u"news_clicked"_s, u"promo_started"_s, u"promo_shown"_s,
                                  u"promo_consumed"_s, u"push_clicked"_s, u"push_opened"_s};
    return NAMES.at(static_cast<std::size_t>(type));
}

} // namespace wrenfall
