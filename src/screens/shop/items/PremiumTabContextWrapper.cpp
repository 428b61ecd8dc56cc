#include "screens/shop/items/PremiumTabContextWrapper.h"

#include "screens/shop/items/BaseItemEntry.h"
#include "screens/shop/items/PremiumTabContext.h"
#include "screens/shop/items/ShownWorkshop.h"

namespace wrenfall {

PremiumTabContextWrapper::PremiumTabContextWrapper(PremiumTabContext& tab)
{
    TabContext = &tab;
    // A view may outlive its tab by a frame, when a new language has the shop built anew.
    connect(&tab, &QObject::destroyed, this, [this] { TabContext = nullptr; });
}

void PremiumTabContextWrapper::Update(float /*elapsed*/)
{
    if (!TabContext)
        return;
    const bool isEvent = ShownWorkshop::IsEvent();
    const PremiumTabContext& tab = Tab();
    if (const BaseItemEntry* selected = tab.SelectedItem; tab.IsFocused && selected)
        QuickAccessValue = isEvent ? selected->EventButtonInfo.value() : selected->CoreButtonInfo.value();
    else
        QuickAccessValue = isEvent ? QuickAccessEventDefaultValue.value() : QuickAccessCoreDefaultValue.value();
}

} // namespace wrenfall

#include "moc_PremiumTabContextWrapper.cpp"
