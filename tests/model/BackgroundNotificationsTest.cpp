/*
 * Checks which reminders are planned for a player who leaves, with what delay and text, and that
 * the desktop shows them only during the absence. Most tests set up boosters, income or friends
 * and read the plan directly; the first one runs the whole path with a manual clock.
 */
#include "model/BackgroundNotifications.h"

#include "engine/time/Clock.h"
#include "loca/Localization.h"
#include "model/WorkshopFixture.h"
#include "platform/DesktopNotifications.h"

namespace wrenfall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Notifications : public WorkshopFixture {
protected:
    /// Of all but the four income reminders.
    std::vector<qint64> Delays() const
    {
        std::vector<qint64> delays;
        for (const LocalNotification& notification : PlanBackgroundNotifications(model)) {
            if (notification.Id >= 4)
                delays.push_back(notification.DelaySeconds);
        }
        return delays;
    }

    // Takes the first entry of the plan, so the plan must not be empty.
    QString FirstReminder() const { return PlanBackgroundNotifications(model).front().Text; }

    Localization localization;
};

TEST_F(Notifications, AreShownWhileThePlayerIsAwayAndNotAfterTheReturn)
{
    ManualClock clock;
    std::vector<int> shown;
    DesktopNotifications desktop(clock, [&](const LocalNotification& notice) { shown.push_back(notice.Id); });
    surroundings.Notifications = &desktop;
    Start();

    for (int hour = 0; hour < 200; ++hour) {
        // The mode is set again in every hour, yet each reminder appears once, so repeating the
        // call must not start the delays over.
        model.SetOfflineMode(hour < 40);
        clock.Advance(3600);
        desktop.ShowDue();
    }
    EXPECT_THAT(shown, ElementsAre(0, 1));
}

TEST_F(Notifications, TheIncomeSlowsDownAsBoostersEnd)
{
    Start();
    EXPECT_EQ(FirstReminder(), Phrase(u"ComeBackNotification"_s));

    world.IncomePerMinute = 60;
    Boost(SPEED_BONUS, 10);
    // The amount fits twelve hours: 10 minutes at 60 and, once the booster has ended, 710 minutes
    // at 30 make 21,900. The offline booster below lasts 13 hours and so doubles all of it.
    EXPECT_EQ(FirstReminder(), Phrase(u"InvestmentNotificationFormat"_s, "$21,900"));
    Boost(OFFLINE_BONUS, 13 * 60);
    EXPECT_EQ(FirstReminder(), Phrase(u"InvestmentNotificationFormat"_s, "$43,800"));
}

TEST_F(Notifications, OnlyALongSpeedBoosterAnnouncesItsEnd)
{
    Start();
    Boost(SPEED_BONUS, 15);
    EXPECT_THAT(Delays(), IsEmpty());

    // Adds to the 15 minutes that still run, which makes 960 seconds and passes the limit of 900.
    // The event's 901.5 seconds lose their fraction.
    Boost(SPEED_BONUS, 1);
    const auto event = StartEvent({});
    event->BonusManager.RemainingBonusTimes[SPEED_BONUS] = 901.5;
    EXPECT_THAT(Delays(), ElementsAre(960, 901));
}

TEST_F(Notifications, FriendsCallBeforeAndAfterTheirDayEnds)
{
    Start();
    const auto investable = [](float seconds) {
        return FriendOutlook{.TimeRemainingNumber = seconds, .CanInvest = true, .CanChangeName = true, .Today = 1};
    };
    constexpr qint64 DAY = 86400;
    // The delays count from now: 301 is 1201 less 15 minutes, 3601 is 7201 less an hour, and 160
    // and 3660 come a minute after the end. At exactly 1200 and 7200 seconds nothing is planned.
    const std::vector<std::pair<FriendOutlook, std::vector<qint64>>> cases{
        {investable(1200), {}},
        {investable(1201), {301}},
        {investable(7200), {}},
        {investable(7201), {3601}},
        {{.TimeRemainingNumber = 100, .CanChangeName = true, .Today = 0}, {160}},
        {{.TimeRemainingNumber = 3600}, {DAY, 2 * DAY, 3 * DAY, 5 * DAY, 3660}},
        {{.TimeRemainingNumber = 3600, .IsVIPTeaser = true}, {}},
    };
    for (const auto& [outlook, delays] : cases) {
        world.Friends = {outlook};
        EXPECT_EQ(Delays(), delays) << outlook.TimeRemainingNumber;
    }
}

} // namespace
} // namespace wrenfall
