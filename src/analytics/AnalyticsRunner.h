#pragma once

#include "analytics/TenjinSetup.h"
#include "analytics/TrackingManager.h"

namespace wrenfall {

/// Owns the tracking facade for one run of the game, and does what needs no caller: reports each opening of the app,
/// beats the revenue pulse, and starts push messaging and install attribution.
class AnalyticsRunner {
public:
    /// The host is first called in the next frame.
    AnalyticsRunner(const TrackingServices& services, TrackingHost& host);

private:
    /// Revenue leaves at most one unit in this many seconds.
    static constexpr float PULSE_SECONDS = 3;

    void Update(float delta);
    void StartPushNotifications();

    TrackingServices services;
    TrackingHost& host;
    TrackingManager manager;
    /// None until the remote constants are ready.
    std::optional<TenjinSetup> tenjinSetup;
    float pulseTimer = 0;
    Subscription everyFrame;
    Subscription focusChanged;
};

} // namespace wrenfall
