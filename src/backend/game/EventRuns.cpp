/*
 * Runs the server's side of timed events, from joining to paying for medals. FollowEvents reads
 * the promotions that a request names and starts a run through BeginEvent, which stores it in the
 * player, resets the event workshop and opens an entry for its medals. ActiveEvent and RulesOf
 * derive the event's data from that stored run and its pass. ClaimEventReward pays against the
 * medals entry, so a run must have begun before its reward can be claimed.
 */
#include "backend/game/EventRuns.h"

#include "backend/Content.h"
#include "backend/game/PackOpening.h"
#include "backend/game/PlayerReports.h"
#include "backend/game/PromotionQuery.h"
#include "backend/game/Purse.h"
#include "backend/game/ServerWorkshop.h"
#include "backend/game/StoredSaves.h"
#include "backend/hub/HubAccounts.h"
#include "engine/data/Json.h"
#include "model/economy/VipRanks.h"

namespace wrenfall::backend {
namespace {

/// The medals' tokens can be claimed only after the review, so the pack stays for that much longer.
constexpr qint64 PACK_AFTER_REVIEW_MS = 3 * DAY_MS;

struct ClaimRequest {
    bool VIP = false;
    SaveWrapper WrappedSave;

    JSON_FIELDS(FIELD(VIP), REQUIRED_FIELD(WrappedSave))
};

qint64 EndOfReviewMs(const EventRun& run) { return run.EndMs + Content::Shipped().EventRules.ReviewHours * HOUR_MS; }

/// The run behind a promotion that is named "<id>_<number>_<kind>".
std::optional<EventRun> RunOf(const NamedPromotion& promotion, QStringView kind)
{
    // "moon_12_event" gives run 12 of the event whose id is "moon" in lower case, and the result
    // carries the id as the content spells it. An id with an underscore would make more than three
    // parts and never match.
    const QStringList parts = promotion.Name.split(u'_');
    for (const QString& id : Content::Shipped().EventRules.Events.Keys()) {
        if (parts.size() == 3 && parts[0] == id.toLower() && parts[2] == kind)
            return EventRun{id, parts[1].toInt(), promotion.StartMs, promotion.EndMs};
    }
    return {};
}

/// The game knows an event workshop by the event's name alone, so after some weeks away it would carry on with the
/// last run's. An empty one that wins over it makes the player start afresh.
void OutdoOldWorkshop(const Visit& visit, const WorkshopRecord& old)
{
    WorkshopRecord& record = visit.Player.EventGame;
    // BeginEvent has already emptied the record, so the old save is put back for the played
    // workshop to be loaded from the player.
    record.Savedata = old.Savedata;
    record.StoredAtMs = old.StoredAtMs;

    const ServerWorkshop played(visit.Player, false);
    ServerWorkshop fresh(visit.Player, false, ServerWorkshop::From::Scratch);
    // Only the running time and the session count are carried over; everything else in the fresh
    // workshop is as it was made from scratch.
    fresh.Model.Score.SecondsAfterFirstStart = played.Model.Score.SecondsAfterFirstStart;
    fresh.Model.Score.NumSessions = played.Model.Score.NumSessions;
    StoreRewrittenWorkshop(record, fresh.Model, visit.NowMs);
}

// Pays for each medal above the number already paid, and raises that number as it goes. With 1
// paid and 2 reported, only the second is paid; the same claim again finds 2 and pays nothing.
// Medals reported beyond gold are cut off.
void PayForMedals(const Visit& visit, const UnclaimedMedals& medals, bool vip)
{
    int* paid = visit.Player.ClaimedMedals.Find(medals.MedalsName);
    Require(paid != nullptr, "The player was not in that event");
    while (*paid < std::min(medals.Medals, UnclaimedMedals::GOLD)) {
        const CatalogueEntry& reward = ProductNamed(UnclaimedMedals::RewardProduct(++*paid, vip));
        AddGems(visit.Player, reward.Reward);
        // The catalogue names a general event token, which is replaced here by the token of the
        // event that the medals belong to.
        for (const QString& item : reward.ItemList())
            GrantItem(visit, item == ACTIVE_EVENT_TOKEN ? medals.TokenName : item);
    }
}

} // namespace

EventData RulesOf(const EventRun& run)
{
    // A copy, since the shipped content is shared and the lines below change the settings.
    EventData event = Content::Shipped().EventRules.Events.At(run.Id);
    const auto terms = EventPassTerms::FromItems(ProductNamed(run.Pass).ItemList());
    EventSettings& settings = event.Settings.value();
    // The run's number makes the name unique to the run: "Moon" becomes "Moon12" for run 12.
    // ClaimedMedals is keyed by this name, so each run has its own count.
    settings.MedalsName += ToText(run.Number);
    // The pass scales the event's own speed, gain and offline progress, but replaces its level
    // limit and token cadence outright.
    settings.ProductionSpeed *= terms.SpeedMultiplier;
    settings.VendorGain *= terms.MerchantMultiplier;
    settings.OfflineProgress *= terms.OfflineMultiplier;
    settings.MaxLevel = terms.MaxLevel;
    settings.TokenDropCadence = terms.TokenCadence;
    return event;
}

std::optional<EventData> ActiveEvent(const Visit& visit)
{
    const std::optional<EventRun>& run = visit.Player.Event;
    // The review's end is exclusive: at that very millisecond the event is already over.
    if (!run || EndOfReviewMs(*run) <= visit.NowMs)
        return {};
    EventData event = RulesOf(*run);
    // These are relative to the call's time and turn negative once the moment has passed: 90,000
    // ms after the start gives -90.
    event.TimeToStart = visit.SecondsUntil(run->StartMs);
    event.TimeToEnd = visit.SecondsUntil(run->EndMs);
    event.TimeToEndReview = visit.SecondsUntil(EndOfReviewMs(*run));
    return event;
}

void FollowEvents(const Visit& visit)
{
    const Player& player = visit.Player;
    for (const NamedPromotion& promotion : PromotionsOf(visit)) {
        const std::optional<EventRun> run = RunOf(promotion, u"event");
        // A run starts only while no other is active, and only if its medals have no entry yet.
        // The entry outlives the run, so a run that the player has joined is not started again.
        // The player is the visit's own, so a run begun here already counts for the next promotion
        // in the loop.
        if (run && !ActiveEvent(visit) && !player.ClaimedMedals.Contains(RulesOf(*run).Settings->MedalsName))
            BeginEvent(visit, *run);

        const std::optional<EventRun> requested = RunOf(promotion, u"booster");
        // A requested pack depends on the VIP rank alone, whether or not the player is in that
        // event, and ends with its promotion.
        if (requested && VipRankOfPlayer(visit.Database, player.Id) >= VipRanks::PACK_REQUESTS)
            OfferEventPack(visit, RulesOf(*requested).Settings->TokenName, promotion.EndMs);
    }
}

void BeginEvent(const Visit& visit, const EventRun& run)
{
    Player& player = visit.Player;
    // The new run and an empty workshop go in first, while the old ones are kept aside. The old
    // workshop matters only if it has a save and belongs to the same event.
    const std::optional<EventRun> lastRun = std::exchange(player.Event, run);
    const WorkshopRecord lastWorkshop = std::exchange(player.EventGame, {});
    if (lastRun && lastRun->Id == run.Id && !lastWorkshop.Savedata.isNull())
        OutdoOldWorkshop(visit, lastWorkshop);

    const EventSettings settings = RulesOf(run).Settings.value();
    // This sets the count to 0 even if the run has an entry, which would let its medals be paid
    // again. The caller must therefore rule out a run that was joined before, as FollowEvents
    // does.
    player.ClaimedMedals[settings.MedalsName] = 0;
    // With a review of 24 hours, the pack ends four days after the run.
    OfferEventPack(visit, settings.TokenName, EndOfReviewMs(run) + PACK_AFTER_REVIEW_MS);
}

WebAnswer ClaimEventReward(const Visit& visit)
{
    const auto request = FromJson<ClaimRequest>(visit.Request.JsonBody());
    const std::shared_ptr<GameModel> workshop = CheckedWorkshop(visit, request.WrappedSave, true);
    // Taking the reward out of the workshop also clears it there, and KeepWorkshop below is handed
    // the cleared workshop.
    const auto medals = UnclaimedMedals::Parse(std::exchange(workshop->Score.UnclaimedEventReward, {}));
    Require(medals && Content::Shipped().EventProducts.Contains(medals->TokenName), "There is nothing to claim");
    Require(!request.VIP || VipRankOfPlayer(visit.Database, visit.Player.Id) >= VipRanks::EVENT_REWARDS,
            "The reward needs a higher VIP rank");

    // A claim whose answer was lost comes again. It is granted, so that the game forgets it, but not paid twice.
    PayForMedals(visit, *medals, request.VIP);
    KeepWorkshop(visit, *workshop, true);
    return MetaAnswer(visit);
}

} // namespace wrenfall::backend
