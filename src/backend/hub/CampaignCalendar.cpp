/*
 * Works out which campaigns an account sees around the current time. Deals, offers and events are
 * not read from a stored schedule: each divides the time since `CalendarStart` into turns of fixed
 * length, and the number of a turn picks the entry by remainder. The same turn thus has the same
 * start on every call while the settings stay as they are. News are dated from the backend's first
 * start instead.
 */
#include "backend/hub/CampaignCalendar.h"

#include "backend/Content.h"
#include "backend/game/PlayerStore.h"
#include "backend/hub/HubAccounts.h"
#include "backend/storage/Schema.h"

namespace wrenfall::backend {
namespace {

using Campaigns = std::vector<KynCampaign>;
using Type = KynCampaign::CapmaignTypes;

constexpr qint64 HOUR = 3600;
constexpr qint64 DAY = 24 * HOUR;
constexpr qint64 WEEK = 7 * DAY;
/// The game reads campaign times on its local clock, which is up to a day off, and keeps the list while it runs.
constexpr qint64 LISTED_BEFORE = DAY;
constexpr qint64 LISTED_AFTER = 2 * WEEK;

qint64 TurnAt(const Call& call, qint64 secondsFromNow, qint64 turnSeconds)
{
    // The clamp comes before the division, so a time before the calendar's start falls in turn 0.
    // No turn is negative, which the remainders that pick the entries rely on.
    return std::max<qint64>(call.NowSeconds() + secondsFromNow - call.Settings.CalendarStart, 0) / turnSeconds;
}

auto ListedTurns(const Call& call, qint64 turnSeconds)
{
    // The 1 is added because `iota` leaves out its upper bound. With turns of a day, 2.5 days
    // after the calendar's start, the list runs from turn 1 (1.5 days) to turn 16 (16.5 days).
    return std::views::iota(TurnAt(call, -LISTED_BEFORE, turnSeconds), TurnAt(call, LISTED_AFTER, turnSeconds) + 1);
}

KynCampaign Campaign(Type type, const QString& id, qint64 start, qint64 end)
{
    return {.campaignHashId = u"campaign-"_s + id,
            .campaignid = id,
            .startTime = start,
            .endTime = end,
            .campaignType = KynCampaign::NameOf(type)};
}

KynCampaign Promotion(const QString& name, qint64 start, qint64 end)
{
    // The start is part of the id, so a deal that comes round again is a campaign of its own.
    KynCampaign campaign = Campaign(Type::Promo, Format(u"{0}-{1}", name, start), start, end);
    campaign.promoData = KynPromo{name};
    return campaign;
}

/// An announcement begins as the event before it ends. Those who were in that one still see its review first.
void AddEvents(Campaigns& campaigns, const Call& call)
{
    if (call.Settings.Events.isEmpty())
        return;
    for (const qint64 turn : ListedTurns(call, EventTurnSeconds())) {
        const ScheduledEvent event = EventOfTurn(call.Settings, turn);
        const QString name = Format(u"{0}_{1}_", event.Id.toLower(), event.Number);
        // `End` less one turn is the end of the event before. With 24 hours of preview, 72 of
        // running and 24 of review, say, turn 1 runs from hour 144 to 216 and is announced from
        // hour 96, when turn 0 ends.
        campaigns.push_back(Promotion(name + u"announcement"_s, event.End - EventTurnSeconds(), event.Start));
        campaigns.push_back(Promotion(name + u"event"_s, event.Start, event.End));
    }
}

void AddDeals(Campaigns& campaigns, const Call& call)
{
    const QStringList& deals = call.Settings.Deals;
    // An empty list would make the remainder below divide by zero.
    if (deals.isEmpty())
        return;
    for (const qint64 day : ListedTurns(call, DAY)) {
        const qint64 start = call.Settings.CalendarStart + day * DAY;
        campaigns.push_back(Promotion(deals[day % deals.size()], start, start + DAY));
    }
}

/// The news keep their dates: the days before the midnight that began the backend's first day.
void AddNews(Campaigns& campaigns, const Call& call)
{
    // Whole-number division cuts the time to midnight UTC: 200000 becomes 172800.
    const qint64 firstDay = FirstStartSeconds(call.Database) / DAY * DAY;
    for (const ShippedNews& news : Content::Shipped().Campaigns.News) {
        const qint64 start = firstDay - news.daysBeforeFirstStart * DAY;
        // The end moves along with the current time, so the news do not run out.
        KynCampaign campaign = Campaign(Type::News, news.campaignid, start, call.NowSeconds() + LISTED_AFTER);
        campaign.newsData = news.newsData;
        // Addresses are resolved in the campaign's own copy, since they depend on the host of this
        // request while the shipped content serves other requests too.
        campaign.newsData->image = call.Request.Resolve(news.newsData.image);
        for (KynCta& action : campaign.newsData->callToActions)
            action.link = call.Request.Resolve(action.link);
        campaigns.push_back(campaign);
    }
}

bool HasTakenGift(const Call& call, const QString& accountId, const QString& gift)
{
    return std::ranges::any_of(SavesOf(call.Database, accountId), [&](const KynGame& save) {
        return FindPlayer(call.Database, save.id).value().TakenGifts.contains(gift);
    });
}

void AddOffers(Campaigns& campaigns, const Call& call, const QString& accountId)
{
    const HubCampaigns& seed = Content::Shipped().Campaigns;
    // One save that has taken the welcome gift is enough to move the whole account to the rotating
    // offers. Until then each listed week shows the welcome.
    const bool isNewcomer = !HasTakenGift(call, accountId, seed.Welcome.bundleReference);
    for (const qint64 week : ListedTurns(call, WEEK)) {
        KynPopup offer = isNewcomer ? seed.Welcome : seed.Offers.at(week % seed.Offers.size());
        for (QString* address : {&offer.promoURL, &offer.backgroundImage, &offer.frameImage, &offer.timeLeftImage,
                                 &offer.iconPanelImage, &offer.buttonImage})
            *address = call.Request.Resolve(*address);

        const qint64 start = call.Settings.CalendarStart + week * WEEK;
        campaigns.push_back(
            Campaign(Type::Popup, Format(u"{0}-{1}", offer.bundleReference, week), start, start + WEEK));
        campaigns.back().popupData = offer;
    }
}

} // namespace

qint64 EventTurnSeconds()
{
    const EventCalendarRules& rules = Content::Shipped().EventRules;
    return (rules.PreviewHours + rules.RunningHours + rules.ReviewHours) * HOUR;
}

ScheduledEvent EventOfTurn(const BackendSettings& settings, qint64 turn)
{
    const EventCalendarRules& rules = Content::Shipped().EventRules;
    const qint64 start = settings.CalendarStart + turn * EventTurnSeconds() + rules.PreviewHours * HOUR;
    // With three events, turn 7 belongs to the second of them (7 % 3 = 1) in its third run (7 / 3
    // + 1 = 3).
    return {.Id = settings.Events[turn % settings.Events.size()],
            .Number = static_cast<int>(turn / settings.Events.size()) + 1,
            .Start = start,
            .End = start + rules.RunningHours * HOUR};
}

Campaigns CampaignsFor(const Call& call, const QString& accountId)
{
    Campaigns campaigns;
    AddNews(campaigns, call);
    AddOffers(campaigns, call, accountId);
    AddDeals(campaigns, call);
    AddEvents(campaigns, call);
    return campaigns;
}

} // namespace wrenfall::backend
