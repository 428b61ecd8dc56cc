/*
 * Estimates when a needed product will be complete, from the amount still missing and the rate at
 * which its factory fills the storage.
 */
#include "screens/workshop/expeditions/NeedEntry.h"

#include "loca/LocaHelper.h"
#include "model/factory/FactoryModel.h"
#include "screens/workshop/GameViewContext.h"

#include <cmath>

namespace wrenfall {

NeedEntry::NeedEntry(const QString& product, double amount, const FactoryModel* factory, GameViewContext& parentView)
    : factory(factory), parentView(parentView)
{
    ProductName = product;
    ProductIcon = factory ? factory->Template.Icon : QString();
    NeededAmount = amount;
}

bool NeedEntry::Update(double needed, double remaining)
{
    // The model rounds what it asks for, which must not look like a delivery.
    const double delivered = needed - remaining < 1 ? 0 : needed - remaining;
    CurrentAmount = delivered;
    NeededAmount = needed;
    IsProductResearched = factory && factory->IsResearched();

    // Times the adjusted figure: with 100 needed and 99.4 remaining, nothing counts as delivered
    // and the full 100 are timed.
    const double seconds = Estimate(needed - delivered);
    const bool isReady = seconds == 0;
    // A need that is met from the start has 0 seconds on both sides, so its ready flag is what
    // reports the change. Two infinities compare equal, so an unproduced need stays quiet.
    if (seconds == secondsToFinish && isReady == IsProductReady)
        return false;

    secondsToFinish = seconds;
    IsProductReady = isReady;
    IsNotProduced = std::isinf(seconds);
    if (!IsProductReady && !IsNotProduced)
        TimeRemaining = LocaHelper::AsTimeString(seconds);
    return true;
}

double NeedEntry::Estimate(double missing) const
{
    if (missing <= 0)
        return 0;
    // 10 units per cycle of 5 seconds make 2 per second, so 30 missing units take 15 seconds.
    const double perSecond = factory ? factory->ProductsAddedToStorage / factory->Duration() : 0;
    return perSecond > 0 ? missing / perSecond : std::numeric_limits<double>::infinity();
}

void NeedEntry::OnNeededProductClicked()
{
    if (IsProductResearched)
        parentView.Select(ProductName);
}

} // namespace wrenfall

#include "moc_NeedEntry.cpp"
