/*
 * Stores a button's buy mode and turns modes into amounts.
 */
#include "screens/workshop/buying/MultiBuyContext.h"

namespace wrenfall {

void MultiBuyContext::SetCurrentBuyMode(BuyMode mode)
{
    if (mode == CurrentBuyMode.value())
        return;
    CurrentBuyMode = mode;
    // Called after the store, so that handlers read the new mode.
    onBuyModeChanged();
}

int AmountForBuyMode(BuyMode mode, int available)
{
    return mode == BuyMode::Max ? available : std::min(static_cast<int>(mode), available);
}

} // namespace wrenfall

#include "moc_MultiBuyContext.cpp"
