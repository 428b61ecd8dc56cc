/*
 * Starts a game with a known stock and gives the shop tests short ways to its screens, its models
 * and the counts of what the player owns. The accessors for screens and models go through
 * Ingame::Instance at each call, so they reach whichever game is current. Gems and Stock ask the
 * PremiumManager, while ServerGems and ServerStock read the server's record, which catches up only
 * after the queue has gone out.
 */
#pragma once

#include "backend/game/Player.h"
#include "meta/MetaManager.h"
#include "model/GameModel.h"
#include "screens/meta/MetaContext.h"
#include "screens/shop/gems/IAPPopupContext.h"
#include "screens/shop/items/ItemShopContext.h"
#include "screens/shop/items/PremiumItemEntry.h"
#include "screens/shop/items/PremiumTabContext.h"
#include "screens/shop/purchase/PremiumItemPurchaseContext.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/PopupContext.h"
#include "shell/Ingame.h"
#include "shop/PremiumManager.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace wrenfall {

/// A player well into the game, with gems and a few items in stock.
class ShopFixture : public testing::Test, public TestGame {
protected:
    // Tests rely on these exact amounts, such as the balance of 100 gems or the single
    // ClickBonus15 that falls to 0 once used.
    ShopFixture()
    {
        playerId = PlayAs({.Level = 8,
                           .Money = 0,
                           .Factories = {{"Wood", 30}, {"Club", 10}},
                           .Vendors = 10,
                           .Gems = 100,
                           .Items = {{u"TimeWarp6"_s, 1}, {u"ClickBonus15"_s, 1}, {u"LorePackSmall"_s, 1}}});
        // A derived fixture's constructor runs after this second, so it can already reach the
        // shop, as the one of QuickAccessTest does.
        Pass(1);
    }

    static MetaContext& Meta() { return *Ingame::Instance->MetaContext; }
    static ItemShopContext& Shop() { return *Meta().ItemShopContext; }
    static IAPPopupContext& GemShop() { return *Meta().IAPPopupContext; }
    static GameModel& Workshop() { return *Ingame::Instance->GameModel; }
    static PopupContext& Popups() { return *Ingame::Instance->ActiveView().PopupContext; }
    static int Gems() { return PremiumManager::CurrentPremiumCurrency(); }
    static int Stock(const QString& item) { return PremiumManager::GetInventoryCount(item); }

    /// The entry of that item in any tab of the shop.
    static PremiumItemEntry& Entry(const QString& item)
    {
        ItemShopContext& shop = Shop();
        // The first match wins, so an item listed in two tabs would give the entry of the earlier
        // one.
        for (PremiumTabContext* tab : {shop.TimeWarpTab.Get(), shop.ClickBoosterTab.Get(), shop.OfflineBoosterTab.Get(),
                                       shop.ResearchBoosterTab.Get(), shop.VendorBoosterTab.Get(),
                                       shop.SpeedBoosterTab.Get(), shop.LorePackTab.Get()}) {
            if (PremiumItemEntry* entry = tab->PremiumItems.Find([&](auto& e) { return e.ItemName == item; }))
                return *entry;
        }
        // Thrown because a reference cannot be null; GoogleTest reports the exception as a failure
        // of the test that asked.
        throw std::runtime_error("no entry for " + item.toStdString());
    }

    /// Quits and plays again, once the game is running.
    void Reopen()
    {
        Restart();
        PassUntilRunning();
        Pass(1);
    }

    /// The server's own count, once the queue has gone out.
    int ServerGems() { return Server.PlayerRecord(playerId).Inventory.PremiumCurrency; }
    int ServerStock(const QString& item) { return Server.PlayerRecord(playerId).Inventory.ItemInventory.ValueOr(item); }

    // Keeps the id from the constructor: after a test calls PlayAs itself, the server counts still
    // ask for this player.
    QString playerId;
};

} // namespace wrenfall
