#pragma once

#include "engine/Event.h"
#include "engine/Singleton.h"
#include "platform/tracking/TrackingServices.h"

namespace wrenfall {

class TrackingHost;

/// Finds out through which ad network the player came. The first attribution service hears of every session; the
/// second is started for a share of the players, whom a stored roll of the dice picks.
class TenjinSetup final : public Singleton<TenjinSetup>, private ConversionService::Listener {
public:
    /// Needs the remote constants to be ready. Reports the first session.
    TenjinSetup(const TrackingServices& services, const TrackingHost& host);

    /// In US dollars, for one impression.
    static void AddAdRevenue(float revenue);

private:
    void Update();
    void OnPause(bool pause);
    void ReportSession();
    void OnDeferredDeepLink(const Dictionary<QString>& link);
    void MaybeStartSecondService(const QString& network);

    void OnConversionDataSuccess(const QString& data) override;
    void OnConversionDataFail(const QString& error) override { conversions.Log(error); }
    void OnAppOpenAttribution(const QString& data) override;
    void OnAppOpenAttributionFailure(const QString& error) override { conversions.Log(error); }

    AttributionService& attribution;
    ConversionService& conversions;
    const TrackingHost& host;

    /// Seconds after which a return to the game is a new session.
    const double minPauseTime;
    const double appsFlyerProbability;
    /// Players from paid networks take part in the roll too.
    const bool forceAppsflyer;
    const bool appsflyerRevenue;

    bool isPaused = false;
    /// The network clock at the last session report.
    double lastUpdate = 0;
    bool hadKynUserOnTenjinEvent = false;
    std::vector<Subscription> subscriptions;
};

} // namespace wrenfall
