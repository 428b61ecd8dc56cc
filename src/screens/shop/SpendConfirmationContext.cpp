/*
 * Gates a gem spend behind a popup when a remote flag asks for it. `Update` refreshes the flag,
 * `ShowConfirm` either runs the spend at once or parks it in `action`, and `OnConfirm` or
 * `OnAbort` then runs or drops what was parked.
 */
#include "screens/shop/SpendConfirmationContext.h"

#include "analytics/Tracking.h"
#include "config/Constants.h"

namespace wrenfall {

void SpendConfirmationContext::Update(float)
{
    confirmationNeeded = Constants::Instance->GetRemoteBool(u"ConfirmationNeeded"_s, false, false);
}

void SpendConfirmationContext::ShowConfirm(const QString& productName, int price, std::function<void()> spend)
{
    if (!confirmationNeeded) {
        spend();
        Tracking::Manager().TrackEvent("SpendConfirmAction");
        return;
    }
    ProductName = productName;
    Description = productName + u"Text"_s;
    Price = price;
    action = std::move(spend);
    Enabled = true;
    Tracking::Manager().TrackEvent("SpendConfirmShown");
}

void SpendConfirmationContext::OnConfirm()
{
    Enabled = false;
    // Emptying `action` before the call means that a second confirm finds nothing to run, and that
    // a spend which itself asks for confirmation keeps its newly stored action.
    if (const auto spend = std::exchange(action, {})) {
        spend();
        Tracking::Manager().TrackEvent("SpendConfirmAction");
        Tracking::Manager().TrackEvent("SpendConfirmConfirmed");
    }
}

void SpendConfirmationContext::OnAbort()
{
    Enabled = false;
    action = {};
    Tracking::Manager().TrackEvent("SpendConfirmAbort");
}

} // namespace wrenfall

#include "moc_SpendConfirmationContext.cpp"
