/*
 * Works out, from the state of the core workshop, which local notifications to schedule and after
 * how many seconds. PlanBackgroundNotifications feeds a Plan with income reminders, then speed
 * booster notices for the core and any event workshop, then friend notices; the Plan turns each
 * into a translated entry. Nothing is shown or scheduled here: the caller gets the finished list.
 */
#include "model/BackgroundNotifications.h"

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "loca/LocaHelper.h"
#include "loca/Localization.h"
#include "model/GameModel.h"
#include "model/surroundings/WorkshopSurroundings.h"

namespace wrenfall {
namespace {

using Icon = LocalNotification::Icon;

constexpr int MINUTE = 60;
constexpr int HOUR = 3600;
constexpr int DAY = 86400;

constexpr std::array INCOME_REMINDER_HOURS{12, 36, 96, 168};
/// Less than this is not worth naming.
constexpr double NOTABLE_INCOME = 1000;
/// The free daily booster is no longer than this, and ends without a notice.
constexpr double SHORT_BOOSTER_SECONDS = 15 * MINUTE;
constexpr double SPEED_BONUS_FACTOR = 2;
constexpr std::array BUILT_IN_FRIEND_DAYS{1, 2, 3, 5};

/// What the workshop will have earned after that time, slowing down as its boosters end.
double ExpectedIncome(const GameModel& core, double seconds)
{
    struct Booster {
        double EndsAfter;
        double Factor;
    };
    const BonusManager& bonuses = core.BonusManager;
    const Booster offline{bonuses.GetRemainingBonusTime(OFFLINE_BONUS),
                          bonuses.GetBonusEffect(BonusEffects::Offline_Production)};
    std::array boosters{
        Booster{bonuses.GetRemainingBonusTime(SPEED_BONUS), SPEED_BONUS_FACTOR},
        Booster{bonuses.GetRemainingBonusTime(VENDOR_BONUS), bonuses.GetBonusEffect(BonusEffects::Vendor_Revenue)},
        offline};
    // The loop below walks from one booster's end to the next, so they must be in order of ending.
    std::ranges::sort(boosters, {}, &Booster::EndsAfter);

    // The screen's figure already holds the other two boosters.
    double rate = core.Surroundings().Screens.TimeWarpIncomePerMinute() / MINUTE;
    // Only a running offline booster raises the rate, which matches the loop: it divides by a
    // factor only if that booster still had time left.
    if (offline.EndsAfter > 0)
        rate *= offline.Factor;

    double earned = 0;
    double passed = 0;
    for (const Booster& booster : boosters) {
        // A booster already over has no part in the rate, and one that lasts the whole time never
        // leaves it, so neither may be divided out.
        if (booster.EndsAfter <= 0 || booster.EndsAfter >= seconds)
            continue;
        // Earns at the old rate up to this booster's end, then slows down. With a rate of 8 per
        // second, a factor of 2 ending after 100 seconds and 300 seconds in all: 800, then 4 *
        // 200, so 1600.
        earned += rate * (booster.EndsAfter - passed);
        passed = booster.EndsAfter;
        rate /= booster.Factor;
    }
    return earned + rate * (seconds - passed);
}

class Plan {
public:
    std::vector<LocalNotification> Notifications;

    void AddIncomeReminder(const GameModel& core, int seconds)
    {
        const double earned = ExpectedIncome(core, seconds);
        const QString text = earned > NOTABLE_INCOME
            ? Phrase(u"InvestmentNotificationFormat"_s, LocaHelper::AsExponentialString(earned, {.IsMoney = true}))
            : Phrase(u"ComeBackNotification"_s);
        Add(seconds, u"InvestmentNotificationTitle"_s, text, Icon::Clock);
    }

    void AddSpeedNotice(const GameModel& workshop)
    {
        const double remaining = workshop.BonusManager.GetRemainingBonusTime(SPEED_BONUS);
        // A booster with exactly 15 minutes left gets no notice either.
        if (remaining <= SHORT_BOOSTER_SECONDS)
            return;
        const int seconds = Saturate(remaining);
        Add(seconds, u"SpeedNotificationTitle"_s, Phrase(u"SpeedNotificationText"_s), Icon::Star);
        Log::Info(Format(u"Schedule {0} speed notification after {1} seconds", workshop.IsCore() ? "core" : "event",
                         seconds));
    }

    void AddFriendNotices(const FriendOutlook& other)
    {
        const float remaining = other.TimeRemainingNumber;
        // The notice comes an hour before the end, or 15 minutes before if time is shorter: with 3
        // hours left it is due in 2 hours, with 30 minutes left in 15 minutes. At 20 minutes or
        // less there is none.
        if (other.CanInvest && remaining > 2 * HOUR)
            AddInvestmentNotice(other, HOUR, 0);
        else if (other.CanInvest && remaining > 20 * MINUTE && remaining < 2 * HOUR)
            AddInvestmentNotice(other, 15 * MINUTE, 0);

        // These friends get notices for later days whether or not the player can invest now. With
        // 10 minutes left, the notice for day 1 is due after 600 - 3600 + 86400 = 83400 seconds;
        // the added day keeps the delay positive.
        if (!other.CanChangeName) {
            for (const int day : BUILT_IN_FRIEND_DAYS)
                AddInvestmentNotice(other, HOUR, day);
        }
        if (!other.CanChangeName || other.Today == 0)
            AddRewardNotice(other);
    }

private:
    void AddInvestmentNotice(const FriendOutlook& other, int secondsBeforeEnd, int daysInAdvance)
    {
        const qint64 delay = Saturate(other.TimeRemainingNumber - static_cast<float>(secondsBeforeEnd));
        const QString timeLeft = LocaHelper::AsTimeString(secondsBeforeEnd);
        AddFriendNotice(delay + daysInAdvance * DAY,
                        Phrase(u"DailyFriendRewardNotificationMessage"_s, timeLeft, other.Name));
    }

    void AddRewardNotice(const FriendOutlook& other)
    {
        // One minute after the remaining time has run out. Widening before the addition keeps a
        // saturated int from overflowing.
        const qint64 delay = qint64{Saturate(other.TimeRemainingNumber)} + MINUTE;
        const QString text = Phrase(u"DailyFriendRewardNotificationAvailable"_s, other.Name);
        AddFriendNotice(delay, text);
        Log::Info(Format(u"Schedule friend notification after {0} seconds:{1}", delay, text));
    }

    void AddFriendNotice(qint64 delay, const QString& text)
    {
        Add(delay, u"DailyFriendRewardNotificationTitle"_s, text, Icon::Heart);
    }

    // The title arrives as a key and is translated here, while the text is already translated.
    void Add(qint64 delay, const QString& titleKey, const QString& text, Icon icon)
    {
        // The id is the position in the list, so ids run from 0 without gaps, in the order of
        // adding.
        Notifications.push_back({static_cast<int>(Notifications.size()), delay, Phrase(titleKey), text, icon});
    }
};

} // namespace

std::vector<LocalNotification> PlanBackgroundNotifications(const GameModel& core)
{
    const WorkshopSurroundings& surroundings = core.Surroundings();
    Plan plan;
    for (const int hours : INCOME_REMINDER_HOURS)
        plan.AddIncomeReminder(core, hours * HOUR);

    plan.AddSpeedNotice(core);
    if (const GameModel* event = surroundings.Owner.EventModel())
        plan.AddSpeedNotice(*event);

    for (const FriendOutlook& other : surroundings.Screens.RefreshFriends()) {
        // Friends marked as a VIP teaser get notices only if the player has a VIP rank above 0.
        if (!other.IsVIPTeaser || surroundings.Premium.VipRank() > 0)
            plan.AddFriendNotices(other);
    }
    // A member of a local is not moved on return by itself; without the move the whole list would
    // be copied.
    return std::move(plan.Notifications);
}

} // namespace wrenfall
