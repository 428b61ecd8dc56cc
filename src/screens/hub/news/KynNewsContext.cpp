/*
 * Copies one campaign's news into bound properties and makes a context for each of its links,
 * which carry the campaign's id for tracking.
 */
#include "screens/hub/news/KynNewsContext.h"

#include "loca/LocaHelper.h"
#include "model/hub/KynCampaign.h"
#include "screens/hub/news/CallToActionContext.h"

#include <QDateTime>

namespace wrenfall {

KynNewsContext::KynNewsContext(const KynCampaign& campaign, KynContext& parent)
{
    const KynNews& news = campaign.newsData.value();
    for (const KynCta& action : news.callToActions)
        Ctas.Emplace(action, campaign.campaignid, parent);
    Title = news.title;
    Text = news.text;
    ImageUrl = news.image;
    NewsId = campaign.campaignid;
    // A start below 1 leaves the date unset; 86400 gives 2 January 1970, counted in UTC.
    if (campaign.startTime >= 1) {
        const QDate day = QDateTime::fromSecsSinceEpoch(campaign.startTime, Qt::UTC).date();
        ReleaseDate = LocaHelper::Culture().toString(day, QLocale::ShortFormat);
    }
}

KynNewsContext::~KynNewsContext() = default;

} // namespace wrenfall

#include "moc_KynNewsContext.cpp"
