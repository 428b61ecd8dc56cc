#include "model/surroundings/FirstAdWatch.h"

#include "engine/Text.h"
#include "engine/time/Clock.h"
#include "model/surroundings/WorkshopTracking.h"

namespace wrenfall {

void FirstAdWatch::Update(const Clock& clock, WorkshopTracking& tracking)
{
    if (!timeOfFirstInit) {
        if (!IsGameRunning())
            return;
        timeOfFirstInit = clock.RunningSeconds();
        // The wait would measure how long the player takes over the consent question.
        firstAdAvailableEventSent = !HasConsentAnswer();
    }
    if (firstAdAvailableEventSent || !IsRewardedAdReady(u"Startup"_s))
        return;
    firstAdAvailableEventSent = true;
    tracking.TrackFirstAdAvailable(static_cast<float>(std::max(0.0, clock.RunningSeconds() - *timeOfFirstInit)));
}

} // namespace wrenfall
