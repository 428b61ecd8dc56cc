/*
 * Carries out what a player does with blueprints: upgrading, selling, merging and splitting.
 * UpdateBlueprint parses the request and passes it to one function per action, which changes the
 * player of the visit in place. The prices, rewards and revenues that the game sends are worked
 * out again here and must agree, or the action is refused. Other functions grant blueprints, list
 * them with their prices and check the capacity.
 */
#include "backend/game/BlueprintTrade.h"

#include "backend/Content.h"
#include "backend/game/PlayerReports.h"
#include "backend/game/Purse.h"
#include "engine/data/Json.h"
#include "model/economy/BlueprintRules.h"

namespace wrenfall::backend {
namespace {

using namespace BlueprintRules;

/// No lore pays for this many.
constexpr int MAX_UPGRADE_COUNT = 1000;
/// The game sends a revenue with 15 digits.
constexpr double REVENUE_TOLERANCE = 1e-12;

// One shape serves every action. Only ActionType must be present; the other fields fall back to
// empty or 0, and each action reads just those it needs.
struct BlueprintRequest {
    QString ActionType;
    QString BlueprintId;
    QString BlueprintIdMerge;
    QStringList BlueprintIds;
    int UpgradeCount = 0;
    qint64 LoreCost = 0;
    qint64 LoreReward = 0;
    double NewRevenue = 0;
    QString ProductName;

    JSON_FIELDS(REQUIRED_FIELD(ActionType), FIELD(BlueprintId), FIELD(BlueprintIdMerge), FIELD(BlueprintIds),
                FIELD(UpgradeCount), FIELD(LoreCost), FIELD(LoreReward), FIELD(NewRevenue), FIELD(ProductName))
};

// The reference points into the player's own map, so a change through it changes the player. It
// must not be used once that entry has been removed.
OwnedBlueprint& Owned(Player& player, const QString& id)
{
    Require(player.Blueprints.Contains(id), "The player has no such blueprint");
    return player.Blueprints.At(id);
}

/// With the construction price, on which its prices depend.
BlueprintTemplate Priced(BlueprintTemplate blueprint)
{
    blueprint.ConstructionPrice = Content::Shipped().Product(blueprint.Name).ConstructionPrice;
    return blueprint;
}

void Upgrade(Player& player, const BlueprintRequest& request)
{
    OwnedBlueprint& blueprint = Owned(player, request.BlueprintId);
    const int count = request.UpgradeCount;
    // A count below 1 would leave the level as it is or lower it, since the count is added to the
    // level at the end.
    Require(count > 0 && count <= MAX_UPGRADE_COUNT, "The count is out of range", Status::Malformed);

    // Another of the player's devices has unlocked it first.
    if (count == 1 && request.LoreCost == 0 && blueprint.UpgradeLevel == 1)
        return;

    // The comparison is exact: a double holds every whole number up to 2^53, and a cost with a
    // fraction never equals the whole number that was sent.
    Require(static_cast<double>(request.LoreCost) == UpgradeCost(Priced(blueprint), count), "That is not the price");
    Require(request.LoreCost <= player.CurrentLore, "There is not enough lore");
    player.CurrentLore -= request.LoreCost;
    blueprint.UpgradeLevel += count;
}

// Sells one or several blueprints and pays the sum once. An id that is listed twice is refused at
// its second turn, because the first has already removed it.
void Sell(Player& player, const QStringList& ids, qint64 shownReward)
{
    qint64 reward = 0;
    for (const QString& id : ids) {
        // This is a copy, so it stays valid after the entry is removed below.
        const BlueprintTemplate blueprint = Priced(Owned(player, id));
        Require(blueprint.UpgradeLevel > 0, "The blueprint is locked");
        // The count is taken anew for each id, after the earlier removals. With two blueprints of
        // a product, the first sale sees 2 and passes, the second sees 1 and is refused.
        Require(std::ranges::count(player.Blueprints.Values(), blueprint.Name, &BlueprintTemplate::Name) > 1,
                "The last blueprint of a product stays");
        reward += blueprint.SellReward(player.LoreRate());
        player.Blueprints.Remove(id);
    }
    Require(reward == shownReward, "That is not the reward");
    player.CurrentLore += reward;
}

// The merged blueprint takes over the id of the first one, and the id of the second disappears.
void MergeTwo(Player& player, const BlueprintRequest& request)
{
    OwnedBlueprint& first = Owned(player, request.BlueprintId);
    const OwnedBlueprint& second = Owned(player, request.BlueprintIdMerge);
    Require(AreMergeable(first, second), "These blueprints cannot be merged");

    // Both originals are copied whole, with any parts of their own, so a blueprint merged from
    // merged ones can be split step by step. The copies must be made before the first is
    // overwritten.
    OwnedBlueprint merged{Merge(first, second), {first, second}};
    // The tolerance is relative: for a revenue of 1000 the difference must stay below about 1e-9.
    // A merged revenue of 0 is refused, as the division then gives no finite number.
    Require(std::abs(request.NewRevenue / merged.StageBaseRevenue - 1) < REVENUE_TOLERANCE, "That is not the revenue");
    first = std::move(merged);
    player.Blueprints.Remove(request.BlueprintIdMerge);
}

/// Giving back the very two that were merged keeps a round of splitting and merging from breeding revenue.
void Split(const Visit& visit, const BlueprintRequest& request)
{
    Player& player = visit.Player;
    OwnedBlueprint& blueprint = Owned(player, request.BlueprintId);
    Require(blueprint.Parts.size() == 2, "The blueprint cannot be split");
    Require(PremiumInventory::ProductNameOf(request.ProductName) == SPLIT_PRODUCT, "That does not pay for a split");
    // The charge comes after the checks, so a blueprint that cannot be split costs nothing.
    ChargeService(visit, request.ProductName);

    // The parts are moved out first because they live inside the blueprint that the next line
    // overwrites.
    std::vector<OwnedBlueprint> parts = std::move(blueprint.Parts);
    blueprint = std::move(parts.front());
    // The first part keeps the merged blueprint's id; the second gets a fresh one, not the id it
    // had before the merge. The new entry comes last, after the final use of the reference into
    // the map.
    player.Blueprints[player.NextSerial(u"b")] = std::move(parts.back());
}

} // namespace

QStringList RegularProducts()
{
    return Content::Shipped().ProductNames([](const FactoryTemplate& product) { return !product.Optional; });
}

OwnedBlueprint& GrantBlueprint(Player& player, const QString& product)
{
    // Looking up the price first makes an unknown product throw before the player is given an
    // entry.
    const double revenue = Content::Shipped().Product(product).ProductPrice;
    return player.Blueprints[player.NextSerial(u"b")] = {
               {.Name = product, .Stage = 1, .UpgradeLevel = 1, .StageBaseRevenue = revenue}};
}

BlueprintMap BlueprintsOf(const Player& player)
{
    BlueprintMap blueprints;
    // Each entry is a copy with its price filled in, so changing the result does not change the
    // player.
    for (const auto& [id, blueprint] : player.Blueprints)
        blueprints[id] = std::make_shared<BlueprintTemplate>(Priced(blueprint));
    return blueprints;
}

bool IsAtBlueprintCapacity(const Player& player)
{
    // Locked blueprints, at upgrade level 0, take up no room.
    const auto isUnlocked = [](const OwnedBlueprint& blueprint) { return blueprint.UpgradeLevel > 0; };
    return std::ranges::count_if(player.Blueprints.Values(), isUnlocked) >= MaxBlueprints(player.Inventory);
}

WebAnswer UpdateBlueprint(const Visit& visit)
{
    const auto request = FromJson<BlueprintRequest>(visit.Request.JsonBody());
    const QString& action = request.ActionType;
    if (action == u"Upgrade")
        Upgrade(visit.Player, request);
    else if (action == u"Sell")
        Sell(visit.Player, {request.BlueprintId}, request.LoreReward);
    else if (action == u"MultiSell")
        Sell(visit.Player, request.BlueprintIds, request.LoreReward);
    else if (action == u"Merge")
        MergeTwo(visit.Player, request);
    else if (action == u"Split")
        Split(visit, request);
    else
        throw Refusal(Status::Malformed, "There is no such action");
    return action == u"Upgrade" || action == u"Sell" ? WebAnswer::Acknowledged() : MetaAnswer(visit);
}

} // namespace wrenfall::backend
