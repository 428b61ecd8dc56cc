/*
 * Toggles a blueprint's tooltip after having the pack hide its blueprint tooltips.
 */
#include "screens/shop/packs/BlueprintItemContext.h"

#include "model/factory/FactoryTemplate.h"
#include "screens/shop/packs/BoosterPackContext.h"

namespace wrenfall {

BlueprintItemContext::BlueprintItemContext(BoosterPackContext& pack, const FactoryTemplate& factory)
    : LocaKey(factory.Name), Icon(factory.Icon), Template(factory), pack(pack)
{
}

void BlueprintItemContext::OnTooltip()
{
    // Read before the pack hides them, so that a second click closes this tooltip instead of
    // reopening it.
    const bool wasShown = Tooltip;
    pack.HideBlueprintTooltips();
    Tooltip = !wasShown;
}

} // namespace wrenfall

#include "moc_BlueprintItemContext.cpp"
