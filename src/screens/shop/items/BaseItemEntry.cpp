/*
 * Implements one shop item: it works out on each update whether the item can be used where the
 * player is, passes selection on to its tab, and spends the item through MetaManager. Derived
 * entries can supply the gem price and the purchase name that UseItem sends when gems pay.
 */
#include "screens/shop/items/BaseItemEntry.h"

#include "analytics/Tracking.h"
#include "engine/Log.h"
#include "loca/Localization.h"
#include "meta/MetaManager.h"
#include "model/records/EventData.h"
#include "screens/meta/MetaContext.h"
#include "screens/shop/items/PremiumTabContext.h"
#include "screens/shop/items/ShownWorkshop.h"

namespace wrenfall {
namespace {

bool IsEventRunning()
{
    const auto event = MetaManager::Instance->GetActiveEvent();
    return event && event->TimeToStart <= 0 && event->TimeToEnd > 0;
}

} // namespace

BaseItemEntry::BaseItemEntry(PremiumTabContext& tab, const QString& itemName) : ItemName(itemName), parent(tab)
{
    ItemTitle = PhraseOr(itemName, itemName);
}

void BaseItemEntry::Update(float /*elapsed*/)
{
    const Ingame& ingame = *Ingame::Instance;
    const bool isEvent = ShownWorkshop::IsEvent();
    // Lore items work everywhere and the core tab takes any item; an event must be running and
    // have its model. The property is written once, so it does not flicker.
    bool usable = false;
    if (ItemName.contains(u"Lore") || ingame.ActiveGameTab.value() == Ingame::CORE_TAB)
        usable = true;
    else if (isEvent && IsEventRunning())
        usable = ingame.EventModel != nullptr;
    CanBeUsed = usable;
    EventActive = isEvent;
}

void BaseItemEntry::OnMouseIn()
{
    parent.OnSelectItem(this);
    IsSelected = true;
}

void BaseItemEntry::OnMouseOut()
{
    parent.OnUnselectItem(this);
    IsSelected = false;
}

void BaseItemEntry::UseItem(const QString& location, bool usePremiumCurrency)
{
    const int price = usePremiumCurrency ? GemPrice() : 0;
    Log::Info(Format(u"Use {0} in {1}{2}", ItemName, location, usePremiumCurrency ? "True" : "False"));
    Tracking::Manager().TrackEvent("PremiumItemUsed", "Monetization", ItemName, -1);

    // The server hears the purchase name when gems pay, while the tracking above keeps the item's
    // own.
    const QString name = usePremiumCurrency ? PurchaseIdentifier() : ItemName;
    MetaManager::Instance->UseItem(location, name, 1, price);
    if (ItemName.startsWith(u"TimeWarp"))
        Ingame::Instance->MetaContext->OnItemShopClosed();
}

} // namespace wrenfall

#include "moc_BaseItemEntry.cpp"
