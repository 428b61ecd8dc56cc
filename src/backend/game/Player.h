#pragma once

#include "model/economy/EventOffers.h"
#include "model/records/MetaData.h"
#include "model/records/Options.h"
#include "model/records/PremiumInventory.h"

namespace wrenfall::backend {

struct OwnedBlueprint : BlueprintTemplate {
    /// The two that it was merged from, as they were then. A split gives them back.
    std::vector<OwnedBlueprint> Parts = {};

    JSON_FIELDS(FIELD(Name), FIELD(Stage), FIELD(UpgradeLevel), FIELD(StageBaseRevenue), FIELD(Parts))
};

/// A pack is drawn whole when it is made, and the player sees of it only what was revealed.
struct PackSlot : BoosterPackReward {
    bool IsRevealed = false;

    JSON_FIELDS(BASE_FIELDS(BoosterPackReward), FIELD(IsRevealed))
};

struct OwnedPack {
    QString UniqueId;
    std::vector<PackSlot> Slots;
    /// Only an event's pack ends.
    std::optional<qint64> EndMs;

    JSON_FIELDS(FIELD(UniqueId), FIELD(Slots), FIELD(EndMs))
};

/// One of the two workshops. Its level and points are the server's to count, whatever the save says.
struct WorkshopRecord {
    int Level = 1;
    int Points = 0;
    /// The rolled position on the reward scale, until the level-up is done; else -1.
    int RewardIndex = -1;
    /// What can be won only once on this level has been won.
    bool IsPrizeTaken = false;
    /// The workshop's JSON, packed; none before its first save.
    QString Savedata;
    qint64 StoredAtMs = 0;

    JSON_FIELDS(FIELD(Level), FIELD(Points), FIELD(RewardIndex), FIELD(IsPrizeTaken), FIELD(Savedata),
                FIELD(StoredAtMs))
};

/// One run of an event, with the times at which this player first heard of it.
struct EventRun {
    QString Id;
    int Number = 0;
    qint64 StartMs = 0;
    qint64 EndMs = 0;
    QString Pass = EventPassTerms::FREE_PASS;

    JSON_FIELDS(FIELD(Id), FIELD(Number), FIELD(StartMs), FIELD(EndMs), FIELD(Pass))
};

/// All that the game server keeps of one player. Times are milliseconds since the epoch.
struct Player {
    QString Id;
    /// As friends see them.
    QString Name;
    int Portrait = 1;
    std::optional<wrenfall::Options> Options;

    int PointsToLore = 0;
    qint64 AlltimeLore = 0;
    qint64 CurrentLore = 0;
    WorkshopRecord CoreGame;
    WorkshopRecord EventGame;

    Dictionary<OwnedBlueprint> Blueprints;
    /// By type id. Tokens outlast an event's pack and serve its next one.
    Dictionary<OwnedPack> Packs;
    Dictionary<int> Tokens;
    /// Numbers the blueprints and the packs.
    int LastSerial = 0;

    /// Without the products. Its set bonuses and its promotion change only when it is sent, so that every price and
    /// reward is worked out from the very figures that the game has on screen.
    PremiumInventory Inventory;
    qint64 PromotionEndMs = 0;
    qint64 NextDailyGemsMs = 0;
    qint64 DailyGemsPaidMs = 0;
    /// By the friends' reward types.
    Dictionary<qint64> CoolDownEndsMs;
    QStringList TakenGifts;
    qint64 OfferWallDay = 0;
    int OffersOnThatDay = 0;

    /// The latest that the player heard of, even when it is over.
    std::optional<EventRun> Event;
    /// The medals paid for so far, for every run that the player heard of.
    Dictionary<int> ClaimedMedals;

    WorkshopRecord& Workshop(bool isCore) { return isCore ? CoreGame : EventGame; }
    const WorkshopRecord& Workshop(bool isCore) const { return isCore ? CoreGame : EventGame; }
    /// With the set bonus, but without the bonus of a level-up.
    int LoreRate() const { return PointsToLore + Inventory.BonusPointsToLore; }
    QString NextSerial(QStringView prefix) { return prefix.toString() + ToText(++LastSerial); }

    JSON_FIELDS(FIELD(Id), FIELD(Name), FIELD(Portrait), FIELD(Options), FIELD(PointsToLore), FIELD(AlltimeLore),
                FIELD(CurrentLore), FIELD(CoreGame), FIELD(EventGame), FIELD(Blueprints), FIELD(Packs), FIELD(Tokens),
                FIELD(LastSerial), FIELD(Inventory), FIELD(PromotionEndMs), FIELD(NextDailyGemsMs),
                FIELD(DailyGemsPaidMs), FIELD(CoolDownEndsMs), FIELD(TakenGifts), FIELD(OfferWallDay),
                FIELD(OffersOnThatDay), FIELD(Event), FIELD(ClaimedMedals))
};

} // namespace wrenfall::backend
