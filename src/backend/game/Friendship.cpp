/*
 * Works out the state of a friendship from two sorted lists of days, one for each side. The level,
 * the right to invest and the recent history all follow from those lists, so Invest only appends
 * to them and relies on the caller to have asked CanInvest first.
 */
#include "backend/game/Friendship.h"

#include "backend/Call.h"
#include "model/economy/FriendBoard.h"

namespace wrenfall::backend {
namespace {

constexpr int RECENT_DAYS = 7;
constexpr int BEFORE_THE_FRIENDSHIP = -2;
/// The returned investments that levels 1 and up need.
constexpr std::array<std::size_t, FriendBoard::MAX_FRIENDSHIP_LEVEL> LEVEL_STEPS = {2, 5, 10, 20, 35, 60};

} // namespace

int FriendshipSide::InvestmentsUpTo(int day) const
{
    // For the days 0, 2 and 5, day 2 gives 2: the day itself counts.
    return static_cast<int>(std::ranges::upper_bound(InvestedDays, day) - InvestedDays.begin());
}

int Friendship::DayAt(qint64 nowMs) const { return static_cast<int>(std::max<qint64>(nowMs - StartMs, 0) / DAY_MS); }

int Friendship::Level() const
{
    const std::size_t returned = std::min(Mine.InvestedDays.size(), Theirs.InvestedDays.size());
    // Counts the steps reached: 4 returned investments give level 1, and 5 give level 2.
    return static_cast<int>(std::ranges::upper_bound(LEVEL_STEPS, returned) - LEVEL_STEPS.begin());
}

bool Friendship::CanInvest(int today) const
{
    const std::vector<int>& days = Mine.InvestedDays;
    return (days.empty() || days.back() < today) && days.size() <= Theirs.InvestedDays.size();
}

void Friendship::Invest(int today)
{
    Mine.InvestedDays.push_back(today);
    if (IsBuiltIn())
        Theirs.InvestedDays.push_back(today);
}

std::vector<int> Friendship::RecentDays(int today) const
{
    std::vector<int> days;
    // Runs from the oldest day to today. On day 3 the first three of the seven entries lie before
    // the friendship.
    for (int day = today - RECENT_DAYS + 1; day <= today; ++day)
        days.push_back(day < 0 ? BEFORE_THE_FRIENDSHIP : Mine.InvestmentsUpTo(day) - Theirs.InvestmentsUpTo(day));
    return days;
}

} // namespace wrenfall::backend
