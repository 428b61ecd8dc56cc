#include "shell/ShellTest.h"

#include "loca/LocaHelper.h"
#include "loca/Localization.h"
#include "model/BackgroundNotifications.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/money/MoneyContext.h"

namespace wrenfall {
namespace {

using WorkshopScreenAdapterTest = ShellTest;

TEST_F(WorkshopScreenAdapterTest, TheReminderNamesWhatTheWorkshopEarnsWhileThePlayerIsAway)
{
    PlayAs({.Level = 5, .Factories = {{u"Wood"_s, 30}, {u"Club"_s, 12}, {u"Arrows"_s, 8}}, .Vendors = 3});
    for (const QString& product : {u"Wood"_s, u"Club"_s, u"Arrows"_s})
        Core().GetFactory(product)->IncreaseVendors(1);
    Pass(2);

    const double perSecond = Root().CoreGameViewContext->VisibleMoney->TimeWarpIncomePerMinute / 60;
    ASSERT_GT(perSecond, 0);
    // The first reminder comes after 12 hours. The day's free speed booster runs out long before, and then the vendors
    // earn half as much.
    const double boosted = Core().BonusManager.GetRemainingBonusTime(SPEED_BONUS);
    const double halfDay = 12 * 3600;
    ASSERT_LT(boosted, halfDay);
    const double expected = perSecond * boosted + perSecond / 2 * (halfDay - boosted);
    const QString earned = LocaHelper::AsExponentialString(expected, {.IsMoney = true});
    EXPECT_EQ(PlanBackgroundNotifications(Core()).front().Text, Phrase(u"InvestmentNotificationFormat"_s, earned));
}

} // namespace
} // namespace wrenfall
