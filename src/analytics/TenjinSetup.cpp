/*
 * Reports sessions to the attribution service and acts on the deep link that it answers with.
 * Construction subscribes to frames, pauses and focus, and reports the first session; later
 * reports follow from a hub user appearing or from a resume. The deep link callback may start the
 * conversion service and records the network. Conversion data comes back through the listener
 * methods and leaves as tracking events.
 */
#include "analytics/TenjinSetup.h"

#include "analytics/Tracking.h"
#include "config/Constants.h"
#include "config/Settings.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace wrenfall {
namespace {

const QString ROLL_KEY = u"AppsFlyerRoll"_s;
const QString ATTRIBUTION_KEY = u"Attribution"_s;
const QString NO_NETWORK = u"None"_s;

double LiveNumber(const QString& name) { return Constants::Instance->GetRemoteDouble(name, true, false); }

bool LiveFlag(const QString& name) { return Constants::Instance->GetRemoteBool(name, true, false); }

/// A network that is known is never replaced by none.
void SetAttribution(const QString& network)
{
    if (network == NO_NETWORK && Preferences::Instance->HasKey(ATTRIBUTION_KEY))
        return;
    // "None" is stored as well when there is no entry yet. A later link that names a network still
    // overwrites it.
    Preferences::Instance->SetString(ATTRIBUTION_KEY, network);
    Tracking::Manager().SetUserProperty(ATTRIBUTION_KEY, network);
}

void LogDeepLink(const Dictionary<QString>& link)
{
    const bool cameByLink = link.ValueOr(QString::fromUtf16(AttributionService::CLICKED_LINK_KEY)) == u"true"_s;
    const bool isFirstSession = link.ValueOr(u"is_first_session"_s) == u"true"_s;
    Log::Info(Format(u"Deferred deep link: clicked {0}, first session {1}", cameByLink, isFirstSession));
    for (const QString& key : {u"campaign_id"_s, u"advertising_id"_s, u"deferred_deeplink_url"_s}) {
        if (const QString* value = link.Find(key))
            Log::Info(Format(u"Deferred deep link {0}: {1}", key, *value));
    }
    if (cameByLink && isFirstSession && link.Contains(u"deferred_deeplink_url"_s))
        Log::Info(u"First session with deeplink!"_s);
}

} // namespace

// The four remote values are read once here, so a change of the constants has no effect on an
// instance that already exists.
TenjinSetup::TenjinSetup(const TrackingServices& services, const TrackingHost& host)
    : attribution(services.Attribution), conversions(services.Conversions), host(host),
      minPauseTime(LiveNumber(u"AttrbutionSessionDuration"_s)),
      appsFlyerProbability(LiveNumber(u"AppsflyerProbability"_s)), forceAppsflyer(LiveFlag(u"ForceAppsflyer"_s)),
      appsflyerRevenue(LiveFlag(u"AppsflyerRevenue"_s))
{
    Engine& engine = *Engine::Instance;
    // Losing the focus counts as a pause, so both events feed the one `isPaused` flag.
    subscriptions = {
        engine.Loop.EveryFrame([this](float) { Update(); }),
        engine.PauseChanged.Subscribe([this](bool pause) { OnPause(pause); }),
        engine.FocusChanged.Subscribe([this](bool focus) { OnPause(!focus); }),
    };

    const bool trackingEnabled = LiveFlag(u"AttrbutionTracking"_s);
    Log::Info(trackingEnabled ? u"Enable attribution tracking"_s : u"Disable attribution tracking"_s);
    // The opt-in choice comes before `ReportSession`, which makes the first connection.
    attribution.SetOptedIn(trackingEnabled);
    ReportSession();
    attribution.GetDeferredDeepLink([this](const Dictionary<QString>& link) { OnDeferredDeepLink(link); });
}

void TenjinSetup::AddAdRevenue(float revenue)
{
    // Static, so that callers need no instance: before the setup exists the revenue is dropped,
    // not kept for later.
    if (!Instance || !Instance->appsflyerRevenue)
        return;
    Instance->conversions.SendEvent(u"purchase"_s,
                                    {{u"currency"_s, u"USD"_s},
                                     {u"revenue"_s, QString::number(revenue, 'f', 2)},
                                     {u"quantity"_s, u"1"_s},
                                     {u"content_type"_s, u"ads"_s}});
}

void TenjinSetup::Update()
{
    // A report made while the host's clock still read zero has no usable time. The clock is read
    // again each frame until it is positive; otherwise a jump from 0 to 5000 would look like 5000
    // seconds since the report.
    if (lastUpdate <= 0)
        lastUpdate = host.UnbiasedSeconds();
    // `ReportSession` notes whether there was a hub user, so this reports once when one appears
    // and not in every frame.
    if (!hadKynUserOnTenjinEvent && host.HasHubUser())
        ReportSession();
}

void TenjinSetup::OnPause(bool pause)
{
    // One interruption can raise both events. With pause, focus lost, resume, focus gained, only
    // the third call finds `isPaused` set and `pause` false, so there is one resume.
    const bool resumes = std::exchange(isPaused, pause) && !pause;
    // The time runs from the last report, not from the start of the pause: with a limit of 300 and
    // a report at 1000, a resume at 1400 reports again.
    if (resumes && host.UnbiasedSeconds() - lastUpdate > minPauseTime)
        ReportSession();
}

void TenjinSetup::ReportSession()
{
    attribution.Connect();
    lastUpdate = host.UnbiasedSeconds();
    hadKynUserOnTenjinEvent = host.HasHubUser();
    Tracking::Manager().TrackEvent("TenjinEvent");
}

void TenjinSetup::OnDeferredDeepLink(const Dictionary<QString>& link)
{
    // Null when the link names no network. The second service is then not considered, even if it
    // is forced.
    const QString* network = link.Find(u"ad_network"_s);
    if (network)
        MaybeStartSecondService(*network);
    // The lambda holds its own copy of the name, so it does not depend on how long `link` lives.
    MainThreadDispatcher::Execute([name = network ? *network : NO_NETWORK] { SetAttribution(name); });
    LogDeepLink(link);
}

void TenjinSetup::MaybeStartSecondService(const QString& network)
{
    Preferences& preferences = *Preferences::Instance;
    // Drawn once and then reused, so a player gets the same answer as long as the probability and
    // the network stay the same.
    if (!preferences.HasKey(ROLL_KEY))
        preferences.SetFloat(ROLL_KEY, static_cast<float>(Engine::Instance->Random.Value()));
    const float roll = preferences.GetFloat(ROLL_KEY);
    Log::Info(Format(u"TenjinSetup::deferredDeeplinkCallback Rolled {0} for an Appsflyer probability of: {1}", roll,
                     appsFlyerProbability));

    // With a stored roll of 0.3, a probability of 0.5 starts the service and one of 0.2 does not.
    // Raising the probability only adds players.
    if ((network == u"organic"_s || forceAppsflyer) && appsFlyerProbability >= roll) {
        conversions.Initialize(GameSettings::Instance->ConversionKey, *this);
        conversions.Start();
    }
}

void TenjinSetup::OnConversionDataSuccess(const QString& data)
{
    // Each entry of the map becomes custom data of the event before it is tracked.
    Tracking::TrackEvent("af_conversion", conversions.CallbackTextToMap(data));
}

void TenjinSetup::OnAppOpenAttribution(const QString& data)
{
    Tracking::TrackEvent("af_attribution", conversions.CallbackTextToMap(data));
}

} // namespace wrenfall
