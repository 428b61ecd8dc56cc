/*
 * Drives tracking from the frame loop and from focus changes. The constructor subscribes to both,
 * initializes attribution and reports the first opening itself. Frames then build the session
 * reporter and let waiting revenue out on a timer.
 */
#include "analytics/AnalyticsRunner.h"

#include "config/Constants.h"
#include "config/Settings.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace wrenfall {

AnalyticsRunner::AnalyticsRunner(const TrackingServices& services, TrackingHost& host)
    : services(services), host(host), manager(services, host)
{
    everyFrame = FrameLoop::Instance->EveryFrame([this](float delta) { Update(delta); });
    focusChanged = Engine::Instance->FocusChanged.Subscribe([this](bool focus) {
        if (focus)
            manager.AppOpened();
    });
    services.Attribution.Initialize(GameSettings::Instance->AttributionKey);
    StartPushNotifications();
    manager.AppOpened();
}

void AnalyticsRunner::Update(float delta)
{
    // Tried each frame until it succeeds: `TenjinSetup` reads its limits from the remote constants
    // once, while it is built.
    if (!tenjinSetup && Constants::Instance->Ready)
        tenjinSetup.emplace(services, host);

    pulseTimer += delta;
    if (pulseTimer > PULSE_SECONDS) {
        manager.ReleaseTenCentUnit();
        // Set to zero, not reduced by the period: a frame of 10 seconds releases one unit, not
        // three.
        pulseTimer = 0;
    }
}

void AnalyticsRunner::StartPushNotifications()
{
    const Settings& settings = *GameSettings::Instance;
    services.Push.Initialize(
        settings.PushAppIdIos, settings.PushAppIdAndroid,
        [](const QString&, const EventParameters&, bool) { Log::Info(u"Handled a push notification"_s); });
}

} // namespace wrenfall
