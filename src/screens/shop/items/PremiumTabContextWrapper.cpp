#include "screens/shop/items/PremiumTabContextWrapper.h"

#include "screens/shop/items/BaseItemEntry.h"
#include "screens/shop/items/PremiumTabContext.h"
#include "screens/shop/items/ShownWorkshop.h"

namespace wrenfall {

void PremiumTabContextWrapper::Update(float /*elapsed*/)
{
    const bool isEvent = ShownWorkshop::IsEvent();
    const PremiumTabContext& tab = Tab();
    if (const BaseItemEntry* selected = tab.SelectedItem; tab.IsFocused && selected)
        QuickAccessValue = isEvent ? selected->EventButtonInfo.value() : selected->CoreButtonInfo.value();
    else
        QuickAccessValue = isEvent ? QuickAccessEventDefaultValue.value() : QuickAccessCoreDefaultValue.value();
}

} // namespace wrenfall

#include "moc_PremiumTabContextWrapper.cpp"
