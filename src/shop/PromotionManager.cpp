/*
 * Builds the query text that names the current promotions, and reports to the hub when one of them
 * starts, is shown or is used. The list comes from the hub's campaigns: the first query builds it,
 * each piece of hub news rebuilds it, and `ForcePromoReload` drops it. Each query works on a copy,
 * to which the game's own pack request is added. Events are sent only for promotions that appear
 * in the current query and belong to a campaign with an id.
 */
#include "shop/PromotionManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "hub/KynManager.h"
#include "model/GameModel.h"
#include "model/records/EventData.h"
#include "shop/PlayerProgress.h"
#include "shop/PromotionSchedule.h"

#include <QRegularExpression>
#include <QUrl>

namespace wrenfall {
namespace {

/// A preference that stands in for the play time until the workshop is loaded.
const QString SAVED_PLAY_TIME = u"SecondsAfterFirstStart"_s;

std::optional<PromoDefinition> ParseOrLog(const QString& definition)
{
    auto promo = PromoDefinition::Parse(definition);
    if (!promo)
        Log::Warning(u"Skipping a promotion that cannot be read: "_s + definition);
    return promo;
}

/// Added anew for every query, so that a withdrawn request is not sent again.
void AddPackRequest(std::vector<PromoDefinition>& promos)
{
    const auto core = PlayerProgress::CoreModel();
    if (!core || core->PremiumBoosterPack.isEmpty())
        return;
    const auto request = ParseOrLog(core->PremiumBoosterPack);
    if (request && std::ranges::count(promos, request->ToString(), &PromoDefinition::ToString) == 0)
        promos.push_back(*request);
}

} // namespace

QString PromotionManager::GetCurrentPromos()
{
    // An unset list means not built yet, while an empty one is a valid result. Without a hub or
    // its campaigns the answer is an empty text, and the next query tries again; otherwise it at
    // least holds "?events=".
    if (!userPromos && !FollowHub())
        return {};

    PromotionSchedule schedule{
        .Promos = *userPromos,
        .NetworkTime = static_cast<double>(nowToUnixTime()),
        .PlayTime = PlayerProgress::PlayTime().value_or(Preferences::Instance->GetFloat(SAVED_PLAY_TIME, -1))};
    AddPackRequest(schedule.Promos);
    return u"?events="_s + schedule.CurrentTexts().join(u',');
}

bool PromotionManager::FollowHub()
{
    if (!KynManager::Instance || !KynManager::Instance->Campaigns)
        return false;
    newNews = KynManager::Instance->OnKynNewNews.Subscribe([this] { BuildUserPromos(); });
    BuildUserPromos();
    return true;
}

void PromotionManager::BuildUserPromos()
{
    // Discards the old list and leaves an empty one in place, so the list counts as built even if
    // no campaign qualifies.
    userPromos.emplace();
    for (const KynCampaign& campaign : KynManager::Instance->Campaigns.value_or(std::vector<KynCampaign>())) {
        if (!campaign.IsPromo())
            continue;
        const quint64 flags =
            PromoDefinition::IsNetworkTime | (campaign.promoData->onlyOnce ? quint64{PromoDefinition::OnlyOnce} : 0);
        // Campaigns are put into the same text form as the pack request, so one parser reads both.
        // Start 100, end 200 and the name "Sale" give "100-200-Sale-" followed by the flags.
        const QString definition =
            Format(u"{0}-{1}-{2}-{3}", campaign.startTime, campaign.endTime, campaign.promoData->promoName, flags);
        if (const auto promo = ParseOrLog(definition))
            userPromos->push_back(*promo);
    }
}

void PromotionManager::ForcePromoReload()
{
    // The next query goes through `FollowHub` again. With the saved play time gone too, the play
    // time reads -1 until the core model is there.
    userPromos.reset();
    Preferences::Instance->DeleteKey(SAVED_PLAY_TIME);
}

void PromotionManager::TrackPromoStartedEvent(const QString& promoName)
{
    TrackPromoEvent(promoName, EngagementTrackingTypes::promo_started);
}

void PromotionManager::TrackPromoOpenedEvent(const QString& promoName)
{
    TrackPromoEvent(promoName, EngagementTrackingTypes::promo_shown);
}

void PromotionManager::TrackPromoConsumedOrEventJoinedEvent(const QString& promoName)
{
    TrackPromoEvent(promoName, EngagementTrackingTypes::promo_consumed);
}

void PromotionManager::TrackPromoEvent(const QString& promoName, EngagementTrackingTypes type)
{
    KynManager* hub = KynManager::Instance;
    // The name is encoded before the search, so "a sale" is looked for as "a%20sale". The query
    // may build the list first, so an event can be tracked before anything else has asked for
    // promotions.
    if (promoName.isEmpty() || !hub || !hub->Campaigns
        || !GetCurrentPromos().contains(QLatin1StringView(QUrl::toPercentEncoding(promoName))))
        return;

    const auto campaign = std::ranges::find_if(*hub->Campaigns, [&](const KynCampaign& candidate) {
        return candidate.IsPromo() && candidate.promoData->promoName == promoName;
    });
    // A promotion without a campaign, such as the pack request, may pass the check above but ends
    // here unreported.
    if (campaign != hub->Campaigns->end() && !campaign->campaignid.isEmpty())
        hub->TrackEngagementEvent(type, {campaign->campaignid});
}

QString PromotionManager::CreatePromoStringFromEventData(const EventData* activeEvent, const QString& promoType)
{
    // Kept until the end, because `events` and `listed` refer into the model.
    const auto core = PlayerProgress::CoreModel();
    if (!activeEvent || !activeEvent->Settings || !core)
        return u""_s;

    const std::vector<DrelEvent>& events = core->Score.Achievements.ActiveEvents;
    const auto listed = std::ranges::find(events, activeEvent->Settings->TokenName, &DrelEvent::TokenIcon);
    if (listed == events.end())
        return u""_s;

    static const QRegularExpression digits(u"[0-9]+"_s);
    // Takes the first group of digits: the medals name "Medals12", an event called "Tools" and the
    // type "sale" give "tools_12_sale". Without digits the run counts as 1.
    const QString run = digits.match(activeEvent->Settings->MedalsName).captured();
    return Format(u"{0}_{1}_{2}", listed->Name.toLower(), run.isEmpty() ? u"1"_s : run, promoType);
}

qint64 PromotionManager::nowToUnixTime() { return KynCampaign::Now(Engine::Instance->Clock); }

} // namespace wrenfall
