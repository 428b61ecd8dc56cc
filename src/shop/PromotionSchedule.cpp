/*
 * Turns a list of promotions into the texts for those the player may see now. CurrentTexts walks
 * the list in order and asks SecondsToShow how long each entry is shown, which first checks the
 * player against the entry's flags and then the clock the entry runs by. An announcement also adds
 * the text of its event. Both clock values are plain inputs that must be set before the call.
 */
#include "shop/PromotionSchedule.h"

#include "config/Constants.h"
#include "engine/Log.h"
#include "shop/PremiumManager.h"

namespace wrenfall {
namespace {

using enum PromoDefinition::PromoFlags;

constexpr double DAY = 86'400;

bool IsPredicted(const QString& constant) { return Constants::Instance->GetRemoteBool(constant, true, false); }

bool CountsAsPromotion(const QString& name)
{
    return name.endsWith(u"announcement") || name.endsWith(u"event") || name.endsWith(u"booster")
        || PremiumManager::ContainsProduct(name);
}

} // namespace

QStringList PromotionSchedule::CurrentTexts() const
{
    QStringList texts;
    for (const PromoDefinition& promo : Promos) {
        const double secondsToShow = SecondsToShow(promo);
        if (secondsToShow <= 0)
            continue;
        const PromoDefinition fromNow{promo.PromoName, std::max(0.0, promo.PromoStart - NetworkTime), secondsToShow};
        texts << fromNow.ToString();
        if (const auto event = AnnouncedEvent(promo))
            texts << event->ToString();
    }
    return texts;
}

double PromotionSchedule::SecondsToShow(const PromoDefinition& promo) const
{
    if (!IsPlayerEligible(promo))
        return 0;

    if (promo.Has(IsUserTime)) {
        if (PlayTime < promo.PromoStart)
            return 0;
        if (promo.Has(EndIsDuration))
            return promo.PromoEnd;
    } else if (!promo.Has(IsNetworkTime) || NetworkTime < promo.PromoStart || NetworkTime > promo.PromoEnd) {
        return 0;
    }
    // On network time, an end of 5,000 and a clock of 2,000 give 3,000 seconds. With Duration15Min
    // the result is 900, however near the end is.
    return promo.Has(Duration15Min) ? 900 : promo.PromoEnd - (promo.Has(IsUserTime) ? PlayTime : NetworkTime);
}

bool PromotionSchedule::IsPlayerEligible(const PromoDefinition& promo) const
{
    // A player who has paid is ruled out by OnlyNeverPaid, one who has not by OnlyPaid, so just
    // one of the two flags is tested.
    const bool hasPaid = PremiumManager::SpentAmount() != 0;
    const bool isRuledOut = (promo.Has(OnlyOnce) && PremiumManager::PastPromotions().contains(promo.PromoName))
        || promo.Has(hasPaid ? OnlyNeverPaid : OnlyPaid) || (promo.Has(Min3d) && PlayTime < 3 * DAY) || //
        (promo.Has(Min7d) && PlayTime < 7 * DAY)
        || (promo.Has(IsTimeSinceLastPromo) && PlayTime < EndOfLastPromo() + promo.PromoStart)
        || (promo.Has(OnlyWillSpend) && !IsPredicted(u"WillSpend"_s))
        || (promo.Has(OnlyWillChurn) && !IsPredicted(u"WillChurn"_s));
    return !isRuledOut;
}

double PromotionSchedule::EndOfLastPromo() const
{
    double end = 0;
    for (const PromoDefinition& promo : Promos) {
        if (CountsAsPromotion(promo.PromoName))
            end = std::max(end, promo.PromoEnd);
    }
    return end;
}

std::optional<PromoDefinition> PromotionSchedule::AnnouncedEvent(const PromoDefinition& promo) const
{
    // "harvest_3_announcement" splits into three parts and leads to "harvest_3_event". A name with
    // more or fewer parts brings no event.
    const QStringList parts = promo.PromoName.split(u'_');
    if (parts.size() != 3 || parts[2] != u"announcement")
        return {};

    const auto event =
        std::ranges::find(Promos, Format(u"{0}_{1}_event", parts[0], parts[1]), &PromoDefinition::PromoName);
    if (event == Promos.end()) {
        Log::Error(u"Cannot find event for announcement "_s + parts.join(u','));
        return {};
    }
    // The event's own flag picks the clock, not the announcement's. With start 500, end 900 and a
    // clock of 600, the times become 0 and 300.
    const double now = event->Has(IsNetworkTime) ? NetworkTime : PlayTime;
    return PromoDefinition{event->PromoName, std::max(0.0, event->PromoStart - now),
                           std::max(0.0, event->PromoEnd - now)};
}

} // namespace wrenfall
