#pragma once

#include "model/hub/KynOperationalRequest.h"

#include <QVariant>

namespace wrenfall {

class AccountHost;
struct KynTrackingEvent;

/// What requests to the hub say about the game, the device and the session, as things stand at the call.
class KynRequests {
public:
    explicit KynRequests(const AccountHost& host) : host(host) {}

    /// This game's id at the hub.
    static QString GameId();

    static KynOperationalRequest ForAccount(const KynUser& account);
    static KynCampaignsRequest ForCampaigns(const KynUser& account);
    /// None without the platform facade.
    std::optional<KynEndpointData> CreateEndpointData() const;
    /// Continues the tracking session, or starts a new one after a long silence.
    KynTrackingEvent CreateTrackingEvent(const QString& hubId, const QString& gameId, const QString& eventType,
                                         const std::optional<Dictionary<QVariant>>& attributes);

private:
    const AccountHost& host;
    QString sessionId;
    /// Seconds since the program started.
    double lastEventTime = 0;
};

} // namespace wrenfall
