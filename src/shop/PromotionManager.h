#pragma once

#include "engine/Event.h"
#include "engine/Singleton.h"
#include "model/shop/PromoDefinition.h"

namespace wrenfall {

struct EventData;
enum class EngagementTrackingTypes;

/// Decides which of the hub's promotions are current for this player, and reports the player's interest in them.
/// The game server learns of a promotion only from the query that is made here.
class PromotionManager : public Singleton<PromotionManager> {
public:
    /// "?events=" and the current promotions, with their times counted from now.
    /// None while the hub has no campaign list; requests wait until then.
    QString GetCurrentPromos();

    void TrackPromoStartedEvent(const QString& promoName);
    void TrackPromoOpenedEvent(const QString& promoName);
    void TrackPromoConsumedOrEventJoinedEvent(const QString& promoName);

    /// Such as "harvest_3_event" for the type "event". Empty for an event that the trophy room does not list.
    static QString CreatePromoStringFromEventData(const EventData* activeEvent, const QString& promoType);
    /// The local date and time read as if they were UTC: the clock of all campaigns.
    static qint64 nowToUnixTime();

    /// For a developer: forgets the list and the stored play time.
    void ForcePromoReload();

private:
    /// False while the hub has no list.
    bool FollowHub();
    void BuildUserPromos();
    void TrackPromoEvent(const QString& promoName, EngagementTrackingTypes type);

    std::optional<std::vector<PromoDefinition>> userPromos;
    Subscription newNews;
};

} // namespace wrenfall
