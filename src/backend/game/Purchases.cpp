/*
 * Sells products for gems and applies items to a workshop. A spend identifier may name a sale
 * besides the product, so it is passed on whole to whatever works out a price or a package, and
 * cut down to the product name elsewhere. A purchase is charged first and then delivered according
 * to the product's kind. A use is paid from gems or from the stock, after which its effect goes
 * partly to the player and partly to the workshop sent along.
 */
#include "backend/game/Purchases.h"

#include "backend/game/EventRuns.h"
#include "backend/game/PlayerReports.h"
#include "backend/game/Purse.h"
#include "backend/game/StoredSaves.h"
#include "backend/hub/HubAccounts.h"
#include "engine/Numbers.h"
#include "engine/data/Json.h"
#include "model/GameModel.h"
#include "model/economy/VipRanks.h"
#include "model/shop/ItemRules.h"

namespace wrenfall::backend {
namespace {

/// More than any player can tap into one call of the queue.
constexpr int MAX_COUNT = 1000;

struct PurchaseRequest {
    QString ProductName;
    /// Only in a queued purchase.
    std::optional<int> ProductCount;
    // Gems for one unit, as the game showed them. Only a queued purchase is checked against this.
    int ProductPrice = 0;

    JSON_FIELDS(REQUIRED_FIELD(ProductName), FIELD(ProductCount), FIELD(ProductPrice))
};

struct UseRequest {
    QString GameType;
    QString ItemName;
    int ItemCount = 0;
    /// Gems for each; 0 takes them from the stock.
    int ItemPrice = 0;
    SaveWrapper WrappedSave;

    JSON_FIELDS(REQUIRED_FIELD(GameType), REQUIRED_FIELD(ItemName), REQUIRED_FIELD(ItemCount), FIELD(ItemPrice),
                REQUIRED_FIELD(WrappedSave))
};

// A count below 1 must not pass: a negative one would turn a charge into a payment and add to the
// stock.
void CheckCount(int count) { Require(count > 0 && count <= MAX_COUNT, "The count is out of range", Status::Malformed); }

void ChargeForItems(const Visit& visit, const QString& identifier, int count, int shownPrice)
{
    CheckCount(count);
    Require(ProductNamed(PremiumInventory::ProductNameOf(identifier)).Kind == ProductKind::Item, "That is no item");
    // The game has already shown this price, so a different one is refused rather than charged.
    // With a price of 20, a count of 3 costs 60.
    Require(shownPrice == PriceOf(visit, identifier), "That is not the price");
    ChargeGems(visit.Player, qint64{shownPrice} * count);
}

void GrantItems(const Visit& visit, const QStringList& items)
{
    for (const QString& item : items)
        GrantItem(visit, item);
}

void DeliverPackage(const Visit& visit, const QString& identifier, const CatalogueEntry& package)
{
    // The same lookup that set the price, made again because a sale can also change the reward.
    const CatalogueEntry* sale = SaleOf(visit, identifier);
    AddGems(visit.Player, Saturate(CalcSaleReward(package.Reward, sale ? sale->Reward : 0)));
    GrantItems(visit, package.ItemList());
}

void DeliverPass(const Visit& visit, const QString& name, const CatalogueEntry& pass)
{
    const std::optional<EventData> event = ActiveEvent(visit);
    Require(event && event->State() == EventData::EventState::Running, "No event is running");
    // Puts the new pass in and tests the one that was there, so a second purchase in the same run
    // is refused. Only a run that ActiveEvent has confirmed gets this far.
    Require(std::exchange(visit.Player.Event->Pass, name) == EventPassTerms::FREE_PASS, "The player has a pass");
    GrantItems(visit, EventPassTerms::FromItems(pass.ItemList()).Gifts);
}

void Deliver(const Visit& visit, const QString& identifier)
{
    Player& player = visit.Player;
    const QString name = PremiumInventory::ProductNameOf(identifier);
    const CatalogueEntry& product = ProductNamed(name);

    switch (product.Kind) {
    case ProductKind::Item: return GrantItem(visit, name);
    case ProductKind::Upgrade:
        // The name carries the level that the upgrade starts from, which must be the present one.
        // GrantItem then raises that to the product's reward, so steps are bought in order.
        Require(UpgradeName::Split(name).value().Level == LevelRaisedBy(player.Inventory, name),
                "The upgrade is for another level");
        return GrantItem(visit, name);
    case ProductKind::Bundle:
        Require(!name.endsWith(u"VIPBundle") || VipRankOfPlayer(visit.Database, player.Id) >= VipRanks::TOKEN_BUNDLES,
                "The bundle needs a higher VIP rank");
        return DeliverPackage(visit, identifier, product);
    case ProductKind::HubOffer:
        // A free offer is given once per player and remembered by name. Video items are exempt and
        // can be delivered again.
        if (product.Price == 0 && !IsVideoItem(name)) {
            Require(!player.TakenGifts.contains(name), "The gift has been taken");
            player.TakenGifts << name;
        }
        return DeliverPackage(visit, identifier, product);
    case ProductKind::Pass: return DeliverPass(visit, name, product);
    default: throw Refusal(Status::AgainstTheRules, "Gems do not buy that");
    }
}

void PayForUse(const Visit& visit, const UseRequest& request, const QString& item)
{
    CheckCount(request.ItemCount);
    // A video item takes neither gems nor stock.
    if (ProductNamed(item).Kind == ProductKind::VideoItem)
        return;
    // Bought and used in one step, so the stock is not touched. The whole identifier goes along
    // because it may name a sale.
    if (request.ItemPrice > 0)
        return ChargeForItems(visit, request.ItemName, request.ItemCount, request.ItemPrice);

    int& stock = visit.Player.Inventory.ItemInventory[item];
    Require(request.ItemCount <= stock, "The item is out of stock");
    stock -= request.ItemCount;
}

/// Of several merged uses the save is the one from before the last, so the workshop gets the effect only once.
void ApplyItem(Player& player, GameModel& workshop, const QString& item, qint64 count)
{
    const int reward = ProductNamed(item).Reward;
    switch (EffectOfItem(item)) {
    case ItemEffect::TimeWarp: workshop.TimeWarp = static_cast<float>(reward * 60); break;
    // Adds to the time left, whereas a time warp replaces the value: a reward of 30 adds 1800
    // here. The count is left out of both.
    case ItemEffect::Booster: workshop.BonusManager.RemainingBonusTimes[BoosterOfItem(item)] += reward * 60; break;
    // Gems and lore go to the player and not into the save, so they do count each use: a reward of
    // 50 used 3 times gives 150.
    case ItemEffect::Gems: AddGems(player, reward * count); break;
    case ItemEffect::Lore:
        // The all-time lore does not change here, so merged uses are worth the same each.
        player.CurrentLore += CalcLoreForReward(reward, player.LoreRate(), player.AlltimeLore) * count;
        break;
    }
}

} // namespace

WebAnswer Purchase(const Visit& visit)
{
    const auto request = FromJson<PurchaseRequest>(visit.Request.JsonBody());
    // A count marks a purchase from the queue, which may only be of items and gets a bare
    // acknowledgement. Without one, any kind that Deliver knows can be bought, and the answer is
    // the new inventory.
    if (request.ProductCount) {
        ChargeForItems(visit, request.ProductName, *request.ProductCount, request.ProductPrice);
        GrantItem(visit, PremiumInventory::ProductNameOf(request.ProductName), *request.ProductCount);
        return WebAnswer::Acknowledged();
    }
    ChargeGems(visit.Player, PriceOf(visit, request.ProductName));
    Deliver(visit, request.ProductName);
    return InventoryAnswer(visit);
}

WebAnswer UseItem(const Visit& visit)
{
    const auto request = FromJson<UseRequest>(visit.Request.JsonBody());
    const bool isCore = IsCoreGame(request.GameType);
    const std::shared_ptr<GameModel> workshop = CheckedWorkshop(visit, request.WrappedSave, isCore);
    const QString item = PremiumInventory::ProductNameOf(request.ItemName);

    PayForUse(visit, request, item);
    ApplyItem(visit.Player, *workshop, item, request.ItemCount);
    // Comes last, so that the kept workshop already holds the item's effect.
    KeepWorkshop(visit, *workshop, isCore);
    return WebAnswer::Acknowledged();
}

} // namespace wrenfall::backend
