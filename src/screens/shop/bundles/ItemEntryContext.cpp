/*
 * Names an item for display and toggles its tooltip, with the owning bundle making sure that no
 * other entry's tooltip stays open.
 */
#include "screens/shop/bundles/ItemEntryContext.h"

#include "screens/shop/bundles/BundleContext.h"
#include "shop/ItemCatalogue.h"

namespace wrenfall {
namespace {

QString DisplayName(const QString& itemName, const QString& icon)
{
    // The item's own phrase wins over the icon's; with neither, the raw item name is shown.
    for (const QString& name : {itemName, icon}) {
        if (QString text = ItemCatalogue::GetLocaForItem(name); !text.isEmpty())
            return text;
    }
    return itemName;
}

} // namespace

ItemEntryContext::ItemEntryContext(BundleContext& bundle, const QString& itemName, const QString& icon, int amount)
    : ItemName(DisplayName(itemName, icon)), Icon(icon), Amount(amount), bundle(bundle)
{
}

void ItemEntryContext::OnTooltip()
{
    // Must be read before `HideTooltips`, which clears this entry's flag too; otherwise a second
    // tap would show the tooltip again instead of hiding it.
    const bool wasShown = Tooltip;
    bundle.HideTooltips();
    Tooltip = !wasShown;
}

} // namespace wrenfall

#include "moc_ItemEntryContext.cpp"
