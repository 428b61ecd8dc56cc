/*
 * Reads an item's stock and price, and settles a request to use it through a chain of checks. The
 * invokable methods all end in UseInTab, which takes from stock first and otherwise blinks, buys
 * or leads to where the item is sold. Update keeps the stock current on every call.
 */
#include "screens/shop/items/PremiumItemEntry.h"

#include "model/records/Options.h"
#include "screens/meta/MetaContext.h"
#include "screens/shop/items/PremiumTabContext.h"
#include "screens/shop/items/ShownWorkshop.h"
#include "screens/shop/purchase/PremiumItemPurchaseContext.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/PopupContext.h"
#include "shop/PremiumManager.h"

namespace wrenfall {

PremiumItemEntry::PremiumItemEntry(PremiumTabContext& tab, IAPPopupContext& gemShop, const QString& productName,
                                   const QString& icon)
    : BaseItemEntry(tab, productName)
{
    ItemIcon = icon;
    PremiumItemPurchaseContext& purchase = PurchaseItemContext.Emplace(gemShop);
    purchase.NonBlockingPurchases = true;
    purchase.SetProductName(productName);
}

PremiumItemEntry::~PremiumItemEntry() = default;

int PremiumItemEntry::GemPrice() const
{
    const PremiumItemPurchaseContext& purchase = *PurchaseItemContext;
    return purchase.PriceSaleActive ? purchase.SalePrice.value() : purchase.Price.value();
}

void PremiumItemEntry::Update(float elapsed)
{
    BaseItemEntry::Update(elapsed);
    CurrentStock = PremiumManager::GetInventoryCount(PurchaseItemContext->ProductName);
    // The exchange stores the new version as it compares, so the product is read again only after
    // the inventory has changed, not on every frame.
    if (std::exchange(inventoryVersion, PremiumManager::InventoryVersion) != PremiumManager::InventoryVersion)
        PurchaseItemContext->UpdateProduct();
}

QString PremiumItemEntry::PurchaseIdentifier() const { return PurchaseItemContext->RewardIdentifier(); }

void PremiumItemEntry::UseInCurrentTab() { UseInTab(ShownWorkshop::GameType()); }

void PremiumItemEntry::UseInTab(const QString& location)
{
    MetaContext& meta = *Ingame::Instance->MetaContext;
    if (meta.HasNoInternetConnection(true))
        return;
    // The entry rests while no screen shows it: the stock is read anew.
    Update(0);
    // The order matters: with no stock and the shop open, the item only blinks, even if one-click
    // buying is on.
    if (CurrentStock > 0)
        UseItem(location, false);
    else if (meta.ItemShopPopup)
        Pulse(BlinkOutOfStock);
    else if (IsBoughtAsUsed()) {
        // Only a true result goes on to use the item; otherwise the request ends here.
        if (PurchaseItemContext->ShowShopWhenNotEnoughPremium())
            UseItem(location, true);
    } else
        parent.OpenItemShopTab();
}

// The speed item also counts while its popup is open, because OpenItemShopTab on the "SpeedBonus"
// tab would only open that same popup.
bool PremiumItemEntry::IsBoughtAsUsed() const
{
    const Ingame& ingame = *Ingame::Instance;
    if (ingame.Options && ingame.Options->OneClickBuy())
        return true;
    const GameViewContext* shown = ingame.GameViewContext;
    return ItemName == u"SpeedBonusPremium" && shown && shown->PopupContext->SpeedBoostPopup;
}

} // namespace wrenfall

#include "moc_PremiumItemEntry.cpp"
