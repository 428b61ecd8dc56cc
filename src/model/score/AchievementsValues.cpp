/*
 * Maps score types to statistic fields through one table of member pointers, which reading and
 * writing by type share. Event medals take a path of their own: they are kept per run and summed
 * or counted on demand. The trophy list combines the shipped events with those counts and is a
 * snapshot, so medals won later show up only after it is rebuilt.
 */
#include "model/score/AchievementsValues.h"

#include "engine/Numbers.h"
#include "engine/data/Json.h"
#include "engine/io/Assets.h"
#include "model/score/ScoreConsts.h"

namespace wrenfall {
namespace {

using Statistic = CappedCount AchievementStatistics::*;

/// None for the medals and the blueprint scores.
Statistic StatisticOf(ScoreType type)
{
    using S = AchievementStatistics;
    // The enum value is the index, so the order must follow `ScoreType`. The assertion below
    // checks only the number of entries; two swapped ones would still compile and mix up their
    // statistics.
    static constexpr std::array BY_TYPE{&S::Level,
                                        &S::MaxMoneyBase10,
                                        &S::NumVendorsBought,
                                        &S::NumScientistsBought,
                                        &S::Persistency,
                                        &S::SecondsToFirstMillion,
                                        &S::SecondsToFirstTrillion,
                                        &S::SecondsToFirstQuintillion,
                                        &S::SecondsToCopperAge,
                                        &S::SecondsToBronzeAge,
                                        &S::SecondsToIronAge};
    static_assert(BY_TYPE.size() == static_cast<std::size_t>(ScoreType::EventMedals));
    const auto index = static_cast<std::size_t>(type);
    return index < BY_TYPE.size() ? BY_TYPE[index] : nullptr;
}

const std::vector<DrelEvent>& ShippedEvents()
{
    static const auto events = FromJsonText<std::vector<DrelEvent>>(Assets::LoadText(u"EventsList"_s).value());
    return events;
}

} // namespace

int AchievementsValues::GetValueForType(ScoreType type) const
{
    if (type == ScoreType::EventMedals)
        return GetEventMedalsCount();
    // The cap applies to reading; the stored count itself is left alone.
    if (type == ScoreType::MaxMoneyBase10)
        return std::min(MaxMoneyBase10.Value(), SCORE_CONSTS::MAX_MONEYBASE10);
    const Statistic statistic = StatisticOf(type);
    return statistic ? (this->*statistic).Value() : NOT_SET;
}

void AchievementsValues::SetValueForType(ScoreType type, int value)
{
    if (const Statistic statistic = StatisticOf(type))
        this->*statistic = value;
}

bool AchievementsValues::ContainsKey(ScoreType type) const
{
    // Medals have no unset state, because their sum starts at 0.
    return type == ScoreType::EventMedals || GetValueForType(type) != NOT_SET;
}

void AchievementsValues::SetEventMedals(const QString& eventName, int value)
{
    // A run without an entry takes any value, even 0, while a known run changes only for a higher
    // one.
    if (const int* stored = EventMedals.Find(eventName); !stored || *stored < value)
        EventMedals[eventName] = value;
}

int AchievementsValues::GetEventMedalsCount() const
{
    int sum = 0;
    for (const int count : EventMedals.Values())
        sum = SaturatingSum(sum, count);
    return sum;
}

int AchievementsValues::GetChosenTierMedalsCount(const QString& eventName, const QString& altEventName,
                                                 int medalTier) const
{
    return static_cast<int>(std::ranges::count_if(EventMedals, [&](const auto& entry) {
        const auto& [run, medals] = entry;
        // Runs match by substring. An empty alternative name has to be ruled out first, as every
        // string contains the empty one and all runs would count.
        const bool isOfEvent = run.contains(eventName) || (!altEventName.isEmpty() && run.contains(altEventName));
        // A run counts for each tier it reaches: one with 3 medals also counts for tiers 1 and 2.
        return isOfEvent && medals >= medalTier;
    }));
}

void AchievementsValues::ManageEventsList()
{
    ActiveEvents.clear();
    // The loop copies each event, because the shipped list is shared and constant. The medals are
    // written to the copy, which is then moved into the trophy list.
    for (DrelEvent event : ShippedEvents()) {
        if (!event.Active)
            continue;
        event.Medals.Clear();
        for (const auto& [tierName, tier] : SCORE_CONSTS::MEDAL_TIERS)
            event.Medals[tierName] = GetChosenTierMedalsCount(event.Name, event.AltAchievementName, tier);
        ActiveEvents.push_back(std::move(event));
    }
}

} // namespace wrenfall
