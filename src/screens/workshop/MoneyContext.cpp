/*
 * Keeps a displayed money figure that can differ from the model's until it is reloaded.
 */
#include "screens/workshop/MoneyContext.h"

#include "model/GameModel.h"

namespace wrenfall {

void MoneyContext::ReloadMoney() { VisibleMoney = model.Money; }

// A loss beyond the figure stops at zero: 50 and -80 give 0.
void MoneyContext::ViewArrived(double amount) { VisibleMoney = std::max(VisibleMoney + amount, 0.0); }

} // namespace wrenfall

#include "moc_MoneyContext.cpp"
