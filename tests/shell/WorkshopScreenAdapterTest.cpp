#include "loca/Localization.h"
#include "model/BackgroundNotifications.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/money/MoneyContext.h"
#include "shell/ShellTest.h"

namespace wrenfall {
namespace {

using WorkshopScreenAdapter = ShellTest;

TEST_F(WorkshopScreenAdapter, TheIncomeReminderNamesWhatTheVendorsWillHaveEarnedMeanwhile)
{
    PlayAs({.Level = 3, .Factories = {{u"Wood"_s, 10}}, .Vendors = 3});
    Core().GetFactory(u"Wood"_s)->IncreaseVendors(Core().AvailableVendors);
    Frame();
    const double perMinute = Root().CoreGameViewContext->VisibleMoney->TimeWarpIncomePerMinute;
    ASSERT_GT(perMinute, 0) << "the vendors sell";

    const LocalNotification reminder = PlanBackgroundNotifications(Core()).front();
    EXPECT_NE(reminder.Text, Phrase(u"ComeBackNotification"_s));
    EXPECT_TRUE(reminder.Text.contains(u'$')) << reminder.Text.toStdString();
}

} // namespace
} // namespace wrenfall
