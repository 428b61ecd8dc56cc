/*
 * Lists the campaigns that are news and have begun, and counts those that started after the stored
 * reading time. KynContext writes that time when the tab opens and then calls OnNewsOpened, which
 * clears the count.
 */
#include "screens/hub/news/KynNewsCollectionContext.h"

#include "engine/Engine.h"
#include "engine/io/Preferences.h"
#include "hub/KynManager.h"
#include "model/hub/KynCampaign.h"
#include "screens/hub/news/KynNewsContext.h"

namespace wrenfall {

KynNewsCollectionContext::KynNewsCollectionContext(const std::vector<KynCampaign>& campaigns, KynContext& parent)
{
    // With nothing stored the time is 0, so every listed campaign with a positive start is unread.
    const qint64 readTime = Preferences::Instance->GetString(KynNews::VESSAHUB_NEWS_TIME_READ, u"0"_s).toLongLong();
    const qint64 now = KynCampaign::Now(Engine::Instance->Clock);
    int unread = 0;
    for (const KynCampaign& campaign : campaigns) {
        if (!campaign.IsNews() || !campaign.HasStarted(now))
            continue;
        News.Emplace(campaign, parent);
        // With a reading time of 100, a start at 100 is read and one at 101 unread.
        if (readTime < campaign.startTime)
            ++unread;
    }
    NewsUnread = unread;
    Update(0);
}

KynNewsCollectionContext::~KynNewsCollectionContext() = default;

void KynNewsCollectionContext::Update(float) { DisplayNotification = NewsUnread > 0; }

void KynNewsCollectionContext::OnNewsOpened()
{
    if (NewsUnread == 0)
        return;
    NewsUnread = 0;
    QStringList ids;
    // Reports all listed news, not only the unread ones.
    for (const KynNewsContext* news : News)
        ids << news->NewsId;
    if (KynManager::Instance)
        KynManager::Instance->TrackEngagementEvent(EngagementTrackingTypes::news_shown, ids);
}

} // namespace wrenfall

#include "moc_KynNewsCollectionContext.cpp"
