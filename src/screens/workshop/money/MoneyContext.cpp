/*
 * Keeps a running sum that starts at the model's money and then moves with `ViewSent` and
 * `ViewArrived`, until `ReloadMoney` takes the model's value again. Changes to the sum reach the
 * display at the next `Update`.
 */
#include "screens/workshop/money/MoneyContext.h"

#include "engine/Numbers.h"
#include "loca/LocaHelper.h"
#include "loca/Localization.h"
#include "model/GameModel.h"

namespace wrenfall {

MoneyContext::MoneyContext(const GameModel& model) : model(model), money(model.Money)
{
    StorageContext.Emplace();
    Show(std::max(money, 0.0));
    // The sum may stand still for a long time, and must not stay in the language before.
    languageChanges = Localization::LanguageChanged.Subscribe([this] { Show(VisibleMoney); });
}

void MoneyContext::Update(float, double vendorRevenuePerMinute, double timeWarpRevenuePerMinute)
{
    ShowOfflineMode = model.OfflineMode();
    OnlineIncomePerMinute = vendorRevenuePerMinute;
    TimeWarpIncomePerMinute = timeWarpRevenuePerMinute;
    FollowMoney();
}

void MoneyContext::ReloadMoney()
{
    money = model.Money;
    FollowMoney();
}

QString MoneyContext::TransportIdentifier() const { return GameModel::MONEY; }

void MoneyContext::FollowMoney()
{
    // The clamp is for display alone, and the sum itself may go below 0: from 5, sending 8 leaves
    // -3 and shows 0, and an arrival of 10 then shows 7. An unchanged amount skips the formatting.
    if (const double arrived = std::max(money, 0.0); arrived != VisibleMoney)
        Show(arrived);
}

void MoneyContext::Show(double amount)
{
    VisibleMoney = amount;
    DetailedMoney = LocaHelper::AsWholeOrShortString(amount, {.IsMoney = true, .MaxParts = 6});
    // The logarithm of 0 is minus infinity, hence the test.
    OrderOfMagnitude = amount > 0 ? Saturate(std::log10(amount)) : 0;
    const QString words = LocaHelper::AsTextNumberString(amount, {.IsMoney = true, .Digits = 0, .Round = false});
    TextMoney = words.isEmpty() ? QString() : u'(' + words + u')';
}

} // namespace wrenfall

#include "moc_MoneyContext.cpp"
