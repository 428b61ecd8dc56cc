#pragma once

#include "save/server/NonBlockingQueueEntry.h"

#include <memory>

/// The four calls that the player does not wait for. None has taken effect before its `Apply`.
namespace wrenfall {

class BaseStorage;
class GameModel;
class StorageHost;

namespace QueuedCalls {

using Entry = std::unique_ptr<NonBlockingQueueEntry>;

struct ItemUse {
    QString GameType;
    /// With any suffixes.
    QString ProductName;
    int Count;
    /// Gems for each; 0 or less takes the items from the stock.
    int Price;
    std::shared_ptr<GameModel> Game;
    /// That workshop alone, before the item takes effect.
    QString WrappedSave;
};

Entry UpgradeBlueprint(BaseStorage& storage, const StorageHost& host, const QString& id, int count, int loreCost);
Entry SellBlueprint(BaseStorage& storage, const QString& id, int loreReward);
Entry BuyPremiumProduct(BaseStorage& storage, const QString& productName, int count, int price);
Entry UseItem(BaseStorage& storage, ItemUse use);

} // namespace QueuedCalls
} // namespace wrenfall
