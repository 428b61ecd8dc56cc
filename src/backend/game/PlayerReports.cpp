/*
 * Settles what a player is due and turns the record into the answers that the game reads. The
 * settling steps change the visit's player itself. The report is a copy, to which figures that
 * hold only for this moment, such as the seconds left, are added before it is packed as JSON. The
 * inventory can be reported alone or as one part of the meta, and both ways go through the same
 * settling.
 */
#include "backend/game/PlayerReports.h"

#include "backend/game/BlueprintTrade.h"
#include "backend/game/EventRuns.h"
#include "backend/game/Friendships.h"
#include "backend/game/LevelUps.h"
#include "backend/game/PackOpening.h"
#include "backend/game/PromotionQuery.h"
#include "backend/game/Purse.h"
#include "backend/game/ServerWorkshop.h"
#include "backend/game/StoredSaves.h"
#include "engine/Numbers.h"
#include "engine/data/Json.h"
#include "model/bonus/AchievementTemplate.h"

namespace wrenfall::backend {
namespace {

/// The welcome-back summary shows the daily gems, and the game may well ask twice before it does.
constexpr qint64 DAILY_GEMS_SHOWN_MS = 60 * SECOND_MS;

/// The achievements screen shows each set's factor, less 1, as what it adds.
void SettleSetBonuses(Player& player)
{
    // From scratch, so the stored save is not read: blueprints, level and points come from the
    // record alone.
    const ServerWorkshop workshop(player, true, ServerWorkshop::From::Scratch);
    const auto addedBy = [&](BonusEffects effect) {
        double sum = 0;
        for (const auto& set : workshop.Model.BonusManager.GetMultipliersForEffect(effect))
            sum += set->EffectAmount() - 1;
        // Rounded once, after summing: two factors of 1.3 add 0.3 + 0.3 = 0.6, which gives 1,
        // where rounding each would give 0.
        return RoundToInt(sum);
    };
    player.Inventory.DailyBonusPremiumCurrency = addedBy(BonusEffects::GemsOutput);
    player.Inventory.BonusPointsToLore = addedBy(BonusEffects::PointsToLore);
    player.Inventory.BonusBlueprintCap = addedBy(BonusEffects::BlueprintCap);
}

void SettleDailyGems(const Visit& visit)
{
    Player& player = visit.Player;
    PremiumInventory& inventory = player.Inventory;
    if (visit.NowMs >= player.NextDailyGemsMs) {
        // The whole days missed, plus the one now due. Two and a half days late makes 2 + 1 = 3
        // payments, and the due time moves 3 days on, to half a day from now. It thus ends up in
        // the future and keeps its time of day.
        const qint64 days = (visit.NowMs - player.NextDailyGemsMs) / DAY_MS + 1;
        const qint64 gems = days * (inventory.DailyPremiumCurrency + inventory.DailyBonusPremiumCurrency);
        AddGems(player, gems);
        inventory.EarnedCurrencySinceLastRefresh = Saturate(static_cast<double>(gems));
        player.NextDailyGemsMs += days * DAY_MS;
        player.DailyGemsPaidMs = visit.NowMs;
    } else if (visit.NowMs - player.DailyGemsPaidMs > DAILY_GEMS_SHOWN_MS) {
        inventory.EarnedCurrencySinceLastRefresh = 0;
    }
}

// Leaves a running promotion alone. Once it is over, the first campaign in the request that has
// begun and that the catalogue knows as a promotion replaces it. With none, the fields stay empty,
// and the old end time makes the next report look again.
void SettlePromotion(const Visit& visit)
{
    if (visit.NowMs < visit.Player.PromotionEndMs)
        return;

    PremiumInventory& inventory = visit.Player.Inventory;
    inventory.PromotionType.clear();
    inventory.PromotedProducts.clear();
    for (const NamedPromotion& promotion : PromotionsOf(visit)) {
        const CatalogueEntry* deal = Catalogue::Shipped().Entries.Find(promotion.Name);
        if (!deal || deal->PromotionType.isEmpty() || promotion.StartMs > visit.NowMs)
            continue;
        inventory.PromotionType = deal->PromotionType;
        inventory.PromotedProducts = {promotion.Name};
        if (!inventory.PastPromotions.contains(promotion.Name))
            inventory.PastPromotions << promotion.Name;
        visit.Player.PromotionEndMs = promotion.EndMs;
        return;
    }
}

PremiumInventory ReportInventory(const Visit& visit)
{
    Player& player = visit.Player;
    // Must precede the daily gems, whose rate includes the bonus that is set here.
    SettleSetBonuses(player);
    SettleDailyGems(visit);
    SettlePromotion(visit);

    PremiumInventory inventory = player.Inventory;
    // Only in the copy, since the record is kept without them.
    inventory.Products = Catalogue::Shipped().StartInventory.Products;
    inventory.TimeToNextFreePremiumCurrency = visit.SecondsUntil(player.NextDailyGemsMs);
    // The end may lie in the past, or be 0 before the first promotion.
    inventory.RemainingPromotionTime = std::max(visit.SecondsUntil(player.PromotionEndMs), 0.0);
    for (const auto& [type, endMs] : player.CoolDownEndsMs) {
        if (endMs > visit.NowMs)
            inventory.DailyRewardsRemaining[type] = visit.SecondsUntil(endMs);
    }
    return inventory;
}

} // namespace

MetaData BareMeta(const Player& player)
{
    return {.Options = player.Options ? std::make_shared<Options>(*player.Options) : nullptr,
            .PointsToLore = player.PointsToLore,
            .AlltimeLore = player.AlltimeLore,
            .CurrentLore = player.CurrentLore};
}

MetaData ReportMeta(const Visit& visit)
{
    // Goes first, so that the packs and standings below are read from a player whose event is up
    // to date.
    FollowEvents(visit);
    const std::optional<EventData> event = ActiveEvent(visit);

    MetaData meta = BareMeta(visit.Player);
    meta.BoosterPacks = ReportPacks(visit);
    meta.Blueprints = BlueprintsOf(visit.Player);
    meta.Friends = ReportFriends(visit);
    meta.PremiumInventory = std::make_shared<PremiumInventory>(ReportInventory(visit));
    meta.CoreGameMeta = StandingOf(visit.Player, true);
    // Left out, these two would stay as they were.
    meta.ActiveEventData = std::make_shared<EventData>(event.value_or(EventData{.Name = u""_s}));
    meta.EventGameMeta = event ? StandingOf(visit.Player, false) : GameMeta();
    return meta;
}

WebAnswer MetaAnswer(const Visit& visit) { return WebAnswer::Packed(ToJson(ReportMeta(visit))); }

WebAnswer LoadMeta(const Visit& visit)
{
    // The report settles the player before the save is added.
    MetaData meta = ReportMeta(visit);
    meta.SavegameData = SignedSave(visit);
    return WebAnswer::Packed(ToJson(meta));
}

WebAnswer InventoryAnswer(const Visit& visit) { return WebAnswer::Packed(ToJson(ReportInventory(visit))); }

} // namespace wrenfall::backend
