/*
 * Fills in the account and the campaigns locally, without asking any server. Two promotions are
 * timed from the player's first start, which is kept in the preferences, and two from fixed dates.
 * `Wake` works out the times and keeps them in fields, from which `AppendCampaignNotifications`
 * later plans the notifications. If that runs before `Wake`, the fields are still zero and count
 * as moments long past.
 */
#include "hub/KynManagerOssin.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "platform/LocalNotifications.h"

namespace wrenfall {
namespace {

constexpr qint64 HOUR = 3600;
constexpr int HIGHEST_VIP_RANK = 4;

// The one dated event, in Unix seconds.
constexpr qint64 EVENT_ANNOUNCEMENT_START = 1642040000;
// Exactly 86400 seconds before `EVENT_START`, as the text of this notification speaks of tomorrow;
// move the two together.
constexpr qint64 EVENT_ANNOUNCEMENT_PUSH = 1643385600;
constexpr qint64 EVENT_START = 1643472000;
constexpr qint64 EVENT_RUNNING_1 = 1643572800;
constexpr qint64 EVENT_RUNNING_2 = 1643814000;
constexpr qint64 EVENT_RUNNING_3 = 1644166800;
constexpr qint64 EVENT_END = 1644508800;

struct Announcement {
    qint64 Moment;
    QString Title;
    QString Text;
    LocalNotification::Icon Icon;
    /// By then the campaign has surely begun or ended.
    qint64 SecondsLate = 60;
};

qint64 Now() { return KynCampaign::Now(Engine::Instance->Clock); }

/// Kept as a float, and so only to about two minutes.
qint64 FirstStart()
{
    Preferences& preferences = *Preferences::Instance;
    // Written on the first call only, so later starts of the game do not shift the promotions.
    if (!preferences.HasKey(KynManagerOssin::FIRST_START_EPOCH_KEY))
        preferences.SetFloat(KynManagerOssin::FIRST_START_EPOCH_KEY, static_cast<float>(Now()));
    // Read back even on the first run, so that this run and later ones work with the same rounded
    // number. Floats of this size lie 128 seconds apart: 1643385700 comes back as 1643385728.
    return Saturate<qint64>(preferences.GetFloat(KynManagerOssin::FIRST_START_EPOCH_KEY));
}

KynCampaign Promotion(const QString& name, bool onlyOnce, qint64 start, qint64 end)
{
    KynCampaign campaign;
    campaign.campaignid = campaign.campaignHashId = u"Hardcoded-"_s + name;
    campaign.campaignType = KynCampaign::NameOf(KynCampaign::CapmaignTypes::Promo);
    campaign.promoData = KynPromo{name, onlyOnce};
    campaign.startTime = start;
    campaign.endTime = end;
    return campaign;
}

} // namespace

void KynManagerOssin::Wake()
{
    KynIsReady = true;
    const auto user = std::make_shared<wrenfall::KynUser>();
    user->vip = KynVIP{.rank = HIGHEST_VIP_RANK};
    KynUser = user;

    // With a first start at 1000000, the starter pack runs from 1021600 to 1194400 with its
    // reminder halfway, at 1108000, and the income promotion from 1129600 to 1216000.
    const qint64 firstStart = FirstStart();
    starterPackStart = firstStart + 6 * HOUR;
    starterPackReminder = starterPackStart + 24 * HOUR;
    incomePromoStart = firstStart + 36 * HOUR;
    Campaigns = std::vector{
        Promotion(u"StarterPack"_s, true, starterPackStart, starterPackStart + 48 * HOUR),
        Promotion(u"IncomePromo"_s, false, incomePromoStart, incomePromoStart + 24 * HOUR),
        Promotion(u"SwordEvent1Announcement"_s, false, EVENT_ANNOUNCEMENT_START, EVENT_START),
        Promotion(u"SwordEvent1"_s, false, EVENT_START, EVENT_END),
    };
    // Raised last, when the user and the list are both in place for the subscribers to read.
    OnKynNewNews.Raise();
}

void KynManagerOssin::AppendCampaignNotifications(LocalNotifications& notifications, int& notificationId) const
{
    using Icon = LocalNotification::Icon;
    const QString packWaits = u"有特别的新手礼包等你来拿!"_s;
    const QString runningTitle = u"活动仍在火热进行中!"_s;
    const QString runningText = u"我们的'辉煌之剑'活动仍在火热进行中。现在就参加吧!"_s;
    const Announcement announcements[] = {
        {starterPackStart, u"新手礼包"_s, packWaits, Icon::Star},
        {starterPackReminder, u"活动时间马上结束啦!"_s, packWaits, Icon::Clock, 0},
        {incomePromoStart, u"收入日!快去领取更多收入！"_s, u"今天玩就能赚到两倍的钱!"_s, Icon::Star},
        {EVENT_ANNOUNCEMENT_PUSH, u"辉煌之剑"_s, u"我们的'辉煌之剑'活动将于明天开始!"_s, Icon::Star},
        {EVENT_START, u"活动已开始!"_s, u"我们的'辉煌之剑'活动已经开始。快去看看!"_s, Icon::Star},
        {EVENT_RUNNING_1, runningTitle, runningText, Icon::Clock},
        {EVENT_RUNNING_2, runningTitle, runningText, Icon::Clock},
        {EVENT_RUNNING_3, runningTitle, runningText, Icon::Clock},
        {EVENT_END, u"活动奖励!"_s, u"我们的'辉煌之剑'活动结束了。有活动奖励吗？"_s, Icon::Star},
    };

    Log::Info(u"AppendCampaignNotifications"_s);
    const qint64 now = Now();
    for (const Announcement& announcement : announcements) {
        // A moment that has passed, or is exactly now, is left out and uses up no id, so the ids
        // stay without gaps.
        if (now >= announcement.Moment)
            continue;
        // The delay counts from now: 100 seconds before `EVENT_START` it is 160, with the default
        // lateness of 60. The reminder has a lateness of 0, since it marks no beginning or end.
        notifications.Schedule({.Id = notificationId++,
                                .DelaySeconds = announcement.Moment + announcement.SecondsLate - now,
                                .Title = announcement.Title,
                                .Text = announcement.Text,
                                .SmallIcon = announcement.Icon});
    }
}

} // namespace wrenfall
