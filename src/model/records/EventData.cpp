/*
 * Works out an event's phase, rules and medal name from the server's data and the running
 * countdowns.
 */
#include "model/records/EventData.h"

namespace wrenfall {

const EventSettings& EventData::Rules() const
{
    static const EventSettings defaults;
    return Settings ? *Settings : defaults;
}

QString EventData::RunName() const
{
    const QString& medals = Rules().MedalsName;
    return medals.isEmpty() ? Name : medals;
}

EventData::EventState EventData::State() const
{
    // The latest time is tested first, because passed times stay at or below 0: with 50 left for
    // the review, an end of -5 and a start of -100 mean Review, not Running.
    if (TimeToEndReview <= 0)
        return EventState::Hidden;
    if (TimeToEnd <= 0)
        return EventState::Review;
    if (TimeToStart <= 0)
        return EventState::Running;
    return TimeToStartPreview <= 0 ? EventState::Preview : EventState::Hidden;
}

void EventData::UpdateTimer(double elapsed)
{
    for (double* time : {&TimeToStartPreview, &TimeToStart, &TimeToEnd, &TimeToEndReview})
        *time -= elapsed;
}

} // namespace wrenfall
