/*
 * Deals booster packs, reveals or discards their slots and shows them to the game. A player has at
 * most one pack of each type, and its contents are drawn when it is dealt, so opening a slot only
 * uncovers and grants what is already settled. Ordinary packs are dealt when a report finds them
 * missing; event packs are dealt through OfferEventPack and removed by the first report after
 * their end. The free slots follow odds that are reckoned once from the shipped content.
 */
#include "backend/game/PackOpening.h"

#include "backend/Content.h"
#include "backend/game/BlueprintTrade.h"
#include "backend/game/EventRuns.h"
#include "backend/game/PlayerReports.h"
#include "backend/game/Purse.h"
#include "engine/Random.h"
#include "engine/data/Json.h"
#include "model/economy/PackOdds.h"
#include "model/economy/PackRules.h"

#include <numeric>

namespace wrenfall::backend {
namespace {

using namespace PackRules;

/// What the friends' board shows in place of the event's token while there is no event.
const QString STAND_IN_FOR_EVENT_TOKEN = u"TokenRenaissance"_s;

struct PackRequest {
    QString ActionType;
    QString BoosterUniqueId;
    QString BoosterTypeId;
    int Index = -1;
    bool PayWithGems = false;
    QString Promotion;

    JSON_FIELDS(REQUIRED_FIELD(ActionType), FIELD(BoosterUniqueId), FIELD(BoosterTypeId), FIELD(Index),
                FIELD(PayWithGems), FIELD(Promotion))
};

// The choices must not be empty. The result refers into them, so they have to outlive it.
const auto& PickOne(const auto& choices, Random& random)
{
    return choices.at(random.Range(0, static_cast<int>(choices.size())));
}

/// How a new pack of one type fills what its rules leave: as often as its odds on screen say each reward comes, less
/// what the rules' slots bring of it already. A product that the rules alone bring more often than that is left out.
struct FreeSlots {
    /// That the pack holds its one item.
    double ItemChance = 0;
    // Runs parallel to Weights: the product at an index has the weight at the same index.
    QStringList Products;
    std::vector<double> Weights;
};

/// The odds that the pack's screen shows for a sealed pack of the type, over every shipped product; none where they
/// cannot be reckoned.
std::optional<PackOdds::Weights> ShownOdds(const QString& typeId, const BoosterPackTemplate& shipped)
{
    const Content& content = Content::Shipped();
    std::vector<FactoryTemplate> products;
    for (const QString& name : content.ProductNames([](const auto&) { return true; })) {
        products.push_back(content.Product(name));
        products.back().Name = name;
    }
    // The addresses are taken in a second loop, because a growing vector moves its elements and
    // would leave earlier pointers dangling.
    std::vector<const FactoryTemplate*> factories;
    for (const FactoryTemplate& product : products)
        factories.push_back(&product);

    BoosterPackTemplate sealed = shipped;
    // With every slot hidden, the odds are those of an untouched pack.
    sealed.Rewards.emplace(SLOT_COUNT, BoosterPackReward{u"Hidden"_s});
    return PackOdds(factories, [](const QString& item) { return item; }).Calculate(typeId, sealed);
}

/// What the rules' slots bring of each product, in slots of one pack.
Dictionary<double> GuaranteedShares(const std::vector<BoosterPackRule>& rules)
{
    const Content& content = Content::Shipped();
    Dictionary<double> guaranteed;
    for (const BoosterPackRule& rule : rules) {
        const QStringList candidates =
            content.ProductNames([&](const auto& product) { return product.Tags.contains(rule.Tag); });
        // A rule for 2 slots with 4 candidates brings 0.5 of each. A product that fits several
        // rules collects a share from each of them.
        for (const QString& candidate : candidates)
            guaranteed[candidate] += static_cast<double>(rule.Amount) / static_cast<double>(candidates.size());
    }
    return guaranteed;
}

/// The labels under which the odds list the type's premium items.
QStringList ItemLabels(const QString& typeId)
{
    // ReckonFreeSlots compares these labels as text, so the form `5x Name` has to match the one in
    // the odds exactly.
    QStringList items;
    for (const PremiumItemReward& item : PremiumRewardOptions(typeId))
        items << Format(u"{0}x {1}", item.Amount, item.Name);
    return items;
}

FreeSlots ReckonFreeSlots(const QString& typeId, const BoosterPackTemplate& shipped)
{
    const std::optional<PackOdds::Weights> shown = ShownOdds(typeId, shipped);
    if (!shown) {
        // Without odds, every regular product is equally likely.
        const QStringList regular = RegularProducts();
        return {ItemChance(shipped.Rules), regular, std::vector<double>(regular.size(), 1)};
    }
    const Dictionary<double> guaranteed = GuaranteedShares(shipped.Rules);
    const QStringList items = ItemLabels(typeId);

    double total = 0;
    for (const auto& [label, weight] : *shown)
        total += weight;
    FreeSlots free;
    for (const auto& [label, weight] : *shown) {
        // A weight of 2 in a total of 10 stands for a fifth of the pack's slots. If a product's
        // share is 1 and the rules bring 0.4 of it, the free slots get the weight 0.6; if the
        // rules bring 1.2, it gets 0.
        const double share = SLOT_COUNT * weight / total;
        if (items.contains(label)) {
            free.ItemChance += share;
        } else {
            free.Products << label;
            free.Weights.push_back(std::max(share - guaranteed.ValueOr(label), 0.0));
        }
    }
    // DrawSlots uses this as the chance of a single draw, so it cannot exceed 1.
    free.ItemChance = std::min(free.ItemChance, 1.0);
    // When the rules cover all that the odds promise, no weight is left, and PickWeighted would
    // return the last product every time.
    if (std::accumulate(free.Weights.begin(), free.Weights.end(), 0.0) <= 0) {
        free.Products = RegularProducts();
        free.Weights.assign(free.Products.size(), 1);
    }
    return free;
}

const FreeSlots& FreeSlotsOf(const QString& typeId)
{
    // Reckoned on first use and kept until the process ends. The type must be a shipped one.
    static const Dictionary<FreeSlots> byType = [] {
        Dictionary<FreeSlots> reckoned;
        for (const auto& [type, pack] : Content::Shipped().Packs)
            reckoned[type] = ReckonFreeSlots(type, pack);
        return reckoned;
    }();
    return byType.At(typeId);
}

const QString& PickWeighted(const QStringList& choices, const std::vector<double>& weights, Random& random)
{
    // With the weights 1 and 3, a random value of 0.5 starts at 2; the first choice leaves 1 and
    // the second -2, so the second is picked. A weight of 0 changes nothing and is passed over.
    double left = random.Value() * std::accumulate(weights.begin(), weights.end(), 0.0);
    for (qsizetype index = 0; index < choices.size(); ++index) {
        left -= weights[index];
        if (left < 0)
            return choices[index];
    }
    // Rounding can leave a tiny rest after the last weight.
    return choices.back();
}

void DealPack(const Visit& visit, const QString& typeId)
{
    // An entry that exists is refilled and keeps its EndMs, so the next event pack ends when the
    // last one would have.
    OwnedPack& pack = visit.Player.Packs[typeId];
    pack.UniqueId = visit.Player.NextSerial(u"p");
    pack.Slots = DrawSlots(typeId, visit.Random);
}

// A pack without an end never ends, and one with an end still counts at that very millisecond.
bool HasEnded(const Call& call, const OwnedPack& pack) { return pack.EndMs && *pack.EndMs < call.NowMs; }

void OpenSlot(const Visit& visit, const PackRequest& request, const QString& typeId, PackSlot& slot)
{
    // The token is taken before the test. That is harmless on refusal, since a refused request
    // does not store the player.
    if (request.PayWithGems)
        ChargeService(visit, Format(u"{0}||{1}", typeId, request.Promotion));
    else
        Require(--visit.Player.Tokens[typeId] >= 0, "There are not enough tokens");

    slot.IsRevealed = true;
    if (slot.IsBlueprint())
        GrantBlueprint(visit.Player, slot.Value);
    else
        GrantItem(visit, slot.Value, slot.Amount);
}

void Open(const Visit& visit, const PackRequest& request)
{
    auto& packs = visit.Player.Packs;
    // The search goes by the pack's own id, not its type, so a late request for a discarded pack
    // cannot open the one that followed it.
    const auto found = std::find_if(packs.begin(), packs.end(), [&](const auto& entry) {
        return entry.second.UniqueId == request.BoosterUniqueId && !HasEnded(visit, entry.second);
    });
    Require(found != packs.end(), "The player has no such pack");
    Require(!IsAtBlueprintCapacity(visit.Player), "There is no room for more blueprints");

    auto& [typeId, pack] = *found;
    int opened = 0;
    for (int index = 0; index < std::ssize(pack.Slots); ++index) {
        // Each hidden slot is paid for singly, even when all are opened at once. With 3 hidden
        // slots and 2 tokens, the third is refused and the whole request with it.
        if (!pack.Slots[index].IsRevealed && (request.Index == index || request.Index == OPEN_ALL)) {
            OpenSlot(visit, request, typeId, pack.Slots[index]);
            ++opened;
        }
    }
    Require(opened > 0, "There is no such hidden slot");
}

/// The first discard shows what the player gives up. Once nothing is hidden, a discard deals the next pack.
void Discard(const Visit& visit, const QString& typeId)
{
    OwnedPack* pack = visit.Player.Packs.Find(typeId);
    Require(pack && !HasEnded(visit, *pack), "The player has no such pack");
    Require(std::ranges::any_of(pack->Slots, &PackSlot::IsRevealed), "An untouched pack stays");
    if (std::ranges::all_of(pack->Slots, &PackSlot::IsRevealed))
        return DealPack(visit, typeId);
    // exchange returns the old state: a slot that was already open is not marked as discarded,
    // while a hidden one is uncovered and marked. As all are then revealed, the next discard deals
    // a new pack.
    for (PackSlot& slot : pack->Slots)
        slot.Discarded = !std::exchange(slot.IsRevealed, true);
}

BoosterPackTemplate Shown(const Visit& visit, const QString& typeId, const OwnedPack& pack)
{
    BoosterPackTemplate shown = Content::Shipped().Packs.At(typeId);
    shown.UniqueId = pack.UniqueId;
    shown.Tokens = visit.Player.Tokens.ValueOr(typeId);
    if (pack.EndMs)
        shown.RemainingTime = visit.SecondsUntil(*pack.EndMs);
    shown.Rewards.emplace();
    // The contents are drawn long before they are paid for, so a hidden slot tells the game
    // nothing but that it is hidden.
    for (const PackSlot& slot : pack.Slots)
        shown.Rewards->push_back(slot.IsRevealed ? BoosterPackReward(slot) : BoosterPackReward{u"Hidden"_s});
    return shown;
}

} // namespace

std::vector<PackSlot> DrawSlots(const QString& typeId, Random& random)
{
    const Content& content = Content::Shipped();
    const std::vector<BoosterPackRule>& rules = content.Packs.At(typeId).Rules;
    const FreeSlots& free = FreeSlotsOf(typeId);

    std::vector<PackSlot> drawn;
    // Random places keep a slot's position from telling whether a rule, the item or a free draw
    // brought it. With 2 slots drawn, Range(0, 3) gives 0, 1 or 2, where 2 is the end.
    const auto insertAnywhere = [&](const QString& type, const QString& value, int amount) {
        drawn.insert(drawn.begin() + random.Range(0, static_cast<int>(drawn.size()) + 1), {{type, value, amount}});
    };

    for (const BoosterPackRule& rule : rules) {
        const QStringList candidates =
            content.ProductNames([&](const auto& product) { return product.Tags.contains(rule.Tag); });
        for (int slot = 0; slot < rule.Amount; ++slot)
            insertAnywhere(u"Blueprint"_s, PickOne(candidates, random), 1);
    }
    if (random.Value() < free.ItemChance) {
        const PremiumItemReward& item = PickOne(PremiumRewardOptions(typeId), random);
        insertAnywhere(u"Item"_s, item.Name, item.Amount);
    }
    // The free draws come last and fill only what the rules and the item have left.
    while (std::ssize(drawn) < SLOT_COUNT)
        insertAnywhere(u"Blueprint"_s, PickWeighted(free.Products, free.Weights, random), 1);
    return drawn;
}

void OfferEventPack(const Visit& visit, const QString& typeId, qint64 endMs)
{
    if (!visit.Player.Packs.Contains(typeId))
        DealPack(visit, typeId);
    std::optional<qint64>& end = visit.Player.Packs.At(typeId).EndMs;
    // The end only ever moves later: an offer until 80 leaves a pack that ends at 100 alone. Slots
    // already opened stay open too.
    end = std::max(end.value_or(0), endMs);
}

QString PackOfToken(const Visit& visit, const QString& item)
{
    // The placeholder is swapped for a real token name, and the search starts over with that.
    if (item == ACTIVE_EVENT_TOKEN) {
        const std::optional<EventData> event = ActiveEvent(visit);
        return PackOfToken(visit, event ? event->Settings->TokenName : STAND_IN_FOR_EVENT_TOKEN);
    }
    for (const auto& [typeId, pack] : Content::Shipped().Packs) {
        if (pack.TokenIcon == item)
            return typeId;
    }
    // An empty id tells the caller that the item is no pack's token.
    return {};
}

BoosterPackMap ReportPacks(const Visit& visit)
{
    Dictionary<OwnedPack>& owned = visit.Player.Packs;
    BoosterPackMap shown;
    for (const QString& typeId : Content::Shipped().Packs.Keys()) {
        // Reporting can change the player, as it deals missing packs. Event types are left out,
        // because they need an end time.
        if (!owned.Contains(typeId) && !typeId.startsWith(u"Event"))
            DealPack(visit, typeId);

        // Looked up after the deal, which may have just added the entry.
        const OwnedPack* pack = owned.Find(typeId);
        if (pack && HasEnded(visit, *pack))
            owned.Remove(typeId);
        else if (pack)
            shown[typeId] = std::make_shared<BoosterPackTemplate>(Shown(visit, typeId, *pack));
    }
    return shown;
}

WebAnswer UpdateBoosterPack(const Visit& visit)
{
    const auto request = FromJson<PackRequest>(visit.Request.JsonBody());
    if (request.ActionType == u"Open")
        Open(visit, request);
    else if (request.ActionType == u"Discard")
        Discard(visit, request.BoosterTypeId);
    else
        throw Refusal(Status::Malformed, "There is no such action");
    return MetaAnswer(visit);
}

} // namespace wrenfall::backend
