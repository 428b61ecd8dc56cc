/*
 * Implements the four queued calls as entries that change the storage's records at once and can
 * take the change back. `Apply` runs first; the queue may then merge a later, already applied
 * entry into an unsent one, send `Call`, and on a refusal run `Undo` and `RestoreWorkshop`.
 * `Reapply` makes the same change on records handed in from outside, so it must stay in step with
 * `Apply`. Amounts are kept as totals of all merged calls, so that one undo reverses them
 * together. The entries hold references to the storage, which must outlive them.
 */
#include "save/server/QueuedCalls.h"

#include "config/Settings.h"
#include "engine/Log.h"
#include "engine/data/Json.h"
#include "host/StorageHost.h"
#include "meta/MetaManager.h"
#include "model/GameModel.h"
#include "model/SaveWrapping.h"
#include "model/records/PremiumInventory.h"
#include "model/shop/ItemRules.h"
#include "save/BaseStorage.h"
#include "shop/ItemCatalogue.h"
#include "shop/PremiumManager.h"

// An answer may replace or remove a record while a call is queued, so each step asks the storage anew.
namespace wrenfall::QueuedCalls {
namespace {

using namespace ServerOperations;

/// The sign of a change: an effect and its undoing are the same arithmetic.
enum Direction { Forward = 1, Back = -1 };

// The pointer leads into the current record, so use it at once and do not keep it across an
// answer.
BlueprintMap* BlueprintsOf(const BaseStorage& storage)
{
    const auto& meta = storage.MetaData();
    return meta && meta->Blueprints ? &*meta->Blueprints : nullptr;
}

std::shared_ptr<BlueprintTemplate> FindBlueprint(const BaseStorage& storage, const QString& id)
{
    const BlueprintMap* blueprints = BlueprintsOf(storage);
    return blueprints ? blueprints->ValueOr(id) : nullptr;
}

class Upgrade final : public NonBlockingQueueEntry {
public:
    Upgrade(BaseStorage& storage, const StorageHost& host, QString id, int count, int loreCost)
        : storage(storage), host(host), id(std::move(id)), count(count), loreCost(loreCost)
    {
    }

    bool Apply() override { return Change(Forward); }

    void Undo() override
    {
        // `Change(Back)` comes first in the condition, so the records are restored even when there
        // is no core model. The score is refreshed only if the blueprint was still there.
        if (const auto core = host.CoreModel(); Change(Back) && core)
            core->Score.OnBlueprintsUpdatedFromServer(BlueprintsOf(storage));
    }

    bool Merge(const NonBlockingQueueEntry& later) override
    {
        const auto* other = dynamic_cast<const Upgrade*>(&later);
        if (!other || other->id != id)
            return false;
        // The later call has already changed the records, so only the totals grow: 1 level for 50
        // lore and 2 levels for 130 become 3 for 180, which is also what `Undo` then reverses.
        count += other->count;
        loreCost += other->loreCost;
        return true;
    }

    void Reapply(MetaData* meta, PremiumInventory*) const override
    {
        if (!meta)
            return;
        if (const auto blueprint = meta->Blueprints ? meta->Blueprints->ValueOr(id) : nullptr)
            blueprint->UpgradeLevel += count;
        // The lore is charged even if these records lack the blueprint, unlike in `Change`, which
        // then touches neither.
        meta->CurrentLore -= loreCost;
    }

    ServerCall Call() const override { return ServerCall(UPGRADE_BLUEPRINT, id, count, loreCost); }

private:
    bool Change(Direction direction)
    {
        const auto blueprint = FindBlueprint(storage, id);
        if (!blueprint)
            return false;
        // Going back with 3 levels and 180 lore adds -3 to the level and subtracts -180 from the
        // lore, which returns it. The metadata exists here, since the blueprint was found in it.
        blueprint->UpgradeLevel += direction * count;
        storage.MetaData()->CurrentLore -= direction * loreCost;
        return true;
    }

    BaseStorage& storage;
    const StorageHost& host;
    QString id;
    int count;
    int loreCost;
};

// Does not override `Merge`, so each sale is sent as a request of its own.
class Sale final : public NonBlockingQueueEntry {
public:
    Sale(BaseStorage& storage, QString id, int loreReward) : storage(storage), id(std::move(id)), loreReward(loreReward)
    {
    }

    bool Apply() override
    {
        // The shared pointer keeps the blueprint alive after its removal from the map, so `Undo`
        // can put back the same object with its levels.
        sold = FindBlueprint(storage, id);
        if (!sold)
            return false;
        sold->InWorkshop = false;
        BlueprintsOf(storage)->Remove(id);
        storage.MetaData()->CurrentLore += loreReward;
        return true;
    }

    // Needs an `Apply` that succeeded, because `sold` is null otherwise. Without a blueprint map,
    // the lore reward is left alone too.
    void Undo() override
    {
        BlueprintMap* blueprints = BlueprintsOf(storage);
        if (!blueprints)
            return;
        // The blueprint returns to the collection, not to a place in the workshop.
        sold->InWorkshop = false;
        (*blueprints)[id] = sold;
        storage.MetaData()->CurrentLore -= loreReward;
        ++MetaManager::Instance->MetaVersion;
    }

    void Reapply(MetaData* meta, PremiumInventory*) const override
    {
        if (!meta)
            return;
        if (const auto blueprint = meta->Blueprints ? meta->Blueprints->ValueOr(id) : nullptr) {
            blueprint->InWorkshop = false;
            meta->Blueprints->Remove(id);
        }
        // Granted whether or not the records still listed the blueprint.
        meta->CurrentLore += loreReward;
    }

    ServerCall Call() const override { return ServerCall(SELL_BLUEPRINT, id, loreReward); }

private:
    BaseStorage& storage;
    QString id;
    int loreReward;
    std::shared_ptr<BlueprintTemplate> sold;
};

class Purchase final : public NonBlockingQueueEntry {
public:
    Purchase(BaseStorage& storage, QString productName, int count, int price)
        : storage(storage), productName(std::move(productName)), count(count), price(price)
    {
    }

    bool Apply() override { return Change(Forward); }
    void Undo() override { Change(Back); }

    void Reapply(MetaData*, PremiumInventory* inventory) const override
    {
        if (inventory)
            ChangeIn(*inventory, Forward);
    }

    bool Merge(const NonBlockingQueueEntry& later) override
    {
        const auto* other = dynamic_cast<const Purchase*>(&later);
        // One request carries a single price for the whole count, so purchases at different prices
        // must stay apart.
        if (!other || other->productName != productName || other->price != price)
            return false;
        count += other->count;
        return true;
    }

    ServerCall Call() const override { return ServerCall(BUY_PREMIUM_PRODUCT, productName, count, price); }

private:
    bool Change(Direction direction)
    {
        const auto& inventory = storage.PremiumData();
        if (inventory)
            ChangeIn(*inventory, direction);
        return inventory != nullptr;
    }

    void ChangeIn(PremiumInventory& inventory, Direction direction) const
    {
        // The stock is keyed by the result of `ProductNameOf`, while the server call keeps the
        // name as given. Buying 3 at a price of 20 adds 3 items and takes 60 from the currency;
        // `Back` reverses both.
        inventory.ItemInventory[PremiumInventory::ProductNameOf(productName)] += direction * count;
        inventory.PremiumCurrency -= direction * count * price;
    }

    BaseStorage& storage;
    QString productName;
    int count;
    int price;
};

class Use final : public NonBlockingQueueEntry {
public:
    // The parameter has been moved from once the member is set, hence `this->use` in the later
    // initializers. They also rely on `use` being declared before `item` and `earliestSave`.
    Use(BaseStorage& storage, ItemUse use)
        : storage(storage), use(std::move(use)), item(PremiumInventory::ProductNameOf(this->use.ProductName)),
          earliestSave(this->use.WrappedSave)
    {
    }

    bool Apply() override
    {
        // Checked before anything changes, so a false result leaves both workshop and records
        // untouched. Missing metadata is no obstacle, as `ChangeRecords` skips it.
        if (!use.Game || !storage.PremiumData())
            return false;
        const int reward = PremiumManager::GetProductReward(item);
        // The reward counts minutes here: 30 gives 1800 seconds. A time warp replaces the value in
        // the game, whereas a booster adds to the time that remains.
        const float seconds = static_cast<float>(reward) * 60;
        switch (EffectOfItem(item)) {
        case ItemEffect::TimeWarp: use.Game->TimeWarp = seconds; break;
        case ItemEffect::Lore: lore = qint64{ItemCatalogue::CalcLoreForReward(reward)} * use.Count; break;
        case ItemEffect::Gems: gems = reward; break;
        case ItemEffect::Booster: use.Game->BonusManager.RemainingBonusTimes[BoosterOfItem(item)] += seconds; break;
        }
        // Must follow the switch, which sets the `lore` and `gems` that are booked here.
        ChangeRecords(storage.MetaData().get(), storage.PremiumData().get(), Forward);
        return true;
    }

    // Reverses lore, gems, price and stock only; the time warp and booster seconds go back through
    // `RestoreWorkshop`.
    void Undo() override { ChangeRecords(storage.MetaData().get(), storage.PremiumData().get(), Back); }
    void Reapply(MetaData* meta, PremiumInventory* inventory) const override
    {
        ChangeRecords(meta, inventory, Forward);
    }

    bool Merge(const NonBlockingQueueEntry& later) override
    {
        const auto* other = dynamic_cast<const Use*>(&later);
        // The price must match because it is multiplied by the merged count and also decides
        // whether gems or stock pay for the use.
        if (!other || other->use.GameType != use.GameType || other->item != item || other->use.Price != use.Price)
            return false;
        use.Count += other->use.Count;
        use.WrappedSave = other->use.WrappedSave;
        // Each side already holds the total for its own count, so the sums are right as they are:
        // 200 lore for 2 items and 100 for 1 make 300 for 3.
        lore += other->lore;
        gems += other->gems;
        return true;
    }

    ServerCall Call() const override
    {
        return ServerCall(USE_ITEM, use.GameType, use.ProductName, use.Count, use.Price).WithSave(use.WrappedSave);
    }

    QString ChangedWorkshop() const override
    {
        // Lore lies in the metadata, so such an item needs no workshop restored. The queue
        // recognizes this by the null string.
        return EffectOfItem(item) == ItemEffect::Lore ? QString() : use.GameType;
    }

    bool RestoreWorkshop() const override
    {
        const UnwrappedSave save =
            UnwrapSave(FromJsonText<SaveWrapper>(earliestSave), HashForm::Local, GameSettings::Instance->HashSeed);
        if (!save.Error.isNull()) {
            Log::Error(u"Error unwrapping save for undo: "_s + save.Error);
            // After a false result the queue does not mark the workshop as restored, so a later
            // entry for it may still try with its own snapshot.
            return false;
        }
        // An empty or false result of `ReplaceCoreGame` counts as success, hence the negation.
        const bool isDone = !MetaManager::Instance->ReplaceCoreGame(save.CoreGame, save.EventGame, 0, 0, true);
        Log::Info(Format(u"Core game undo done: {0}", isDone));
        return isDone;
    }

private:
    // Either record may be null and is then skipped. `Forward` grants the gains and takes the
    // cost, `Back` does the opposite.
    void ChangeRecords(MetaData* meta, PremiumInventory* inventory, Direction direction) const
    {
        if (meta)
            meta->CurrentLore += direction * lore;
        if (!inventory)
            return;
        inventory->PremiumCurrency += direction * gems;
        // A video item costs neither gems nor stock, so only its gains are booked.
        if (IsVideoItem(item))
            return;
        // Using 3 items at a price of 10 takes 30 gems and leaves the stock alone; at a price of 0
        // it takes 3 items from the stock instead.
        if (use.Price > 0)
            inventory->PremiumCurrency -= direction * use.Price * use.Count;
        else
            inventory->ItemInventory[item] -= direction * use.Count;
    }

    BaseStorage& storage;
    ItemUse use;
    QString item;
    /// The server gets the save from before the last merged use; the undo needs the one from before the first.
    QString earliestSave;
    /// What the item granted outside the workshop.
    qint64 lore = 0;
    int gems = 0;
};

} // namespace

// The host is kept by reference as well and must live as long as the entry, which asks it for the
// core model on undo.
Entry UpgradeBlueprint(BaseStorage& storage, const StorageHost& host, const QString& id, int count, int loreCost)
{
    return std::make_unique<Upgrade>(storage, host, id, count, loreCost);
}

Entry SellBlueprint(BaseStorage& storage, const QString& id, int loreReward)
{
    return std::make_unique<Sale>(storage, id, loreReward);
}

Entry BuyPremiumProduct(BaseStorage& storage, const QString& productName, int count, int price)
{
    return std::make_unique<Purchase>(storage, productName, count, price);
}

Entry UseItem(BaseStorage& storage, ItemUse use) { return std::make_unique<Use>(storage, std::move(use)); }

} // namespace wrenfall::QueuedCalls
