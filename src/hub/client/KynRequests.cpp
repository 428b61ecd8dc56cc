/*
 * Fills in the parts that hub requests share: the account's token and id, details of the device
 * and language, and tracking events. Values are read from the global managers at the moment of the
 * call, so these must exist by then; just the platform manager may be absent. The session id and
 * the time of the last event are the state kept between calls.
 */
#include "hub/client/KynRequests.h"

#include "config/Constants.h"
#include "engine/Engine.h"
#include "engine/data/VariantJson.h"
#include "host/AccountHost.h"
#include "hub/PlatformManager.h"
#include "loca/Localization.h"
#include "model/hub/KynTrackingEvent.h"

#include <QUuid>

namespace wrenfall {
namespace {

/// Seconds without an event after which the next one starts a new session.
constexpr double SESSION_LENGTH = 1800;
constexpr int SECONDS_PER_HOUR = 3600;

QString NewGuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

bool Prediction(const QString& name) { return Constants::Instance->GetRemoteBool(name, true, false); }

} // namespace

QString KynRequests::GameId() { return Constants::Instance->GetString(Constants::Type::GamePrefix).toLower(); }

KynOperationalRequest KynRequests::ForAccount(const KynUser& account)
{
    return {.kynAuthToken = account.authToken, .id = account.id, .gameId = GameId()};
}

KynCampaignsRequest KynRequests::ForCampaigns(const KynUser& account)
{
    // toInt gives 0 for a text that is no number, and 0 is then the version sent.
    const int version = Constants::Instance->GetString(Constants::Type::TransactionsVersion).toInt();
    return {ForAccount(account), Localization::Instance->CurrentLanguage(), GameId(), ToText(version)};
}

std::optional<KynEndpointData> KynRequests::CreateEndpointData() const
{
    const PlatformManager* platform = PlatformManager::Instance;
    if (!platform)
        return std::nullopt;
    // Without the player's consent the advertising id is left empty. The time zone is in hours: an
    // offset of 7200 seconds gives 2, and -18000 gives -5.
    return KynEndpointData{
        .platform = u"Android"_s,
        .pushToken = platform->DeviceId(),
        .gameLanguage = Localization::Instance->CurrentLanguage(),
        .advertisingId = host.PlayerProvidedConsent() ? platform->AdvertisingId() : QString(),
        .timezone = Engine::Instance->Clock.LocalNow().offsetFromUtc() / SECONDS_PER_HOUR,
        .country = Constants::Instance->GetRemoteString(u"Country"_s, true, false),
        .willChurn = Prediction(u"WillChurn"_s),
        .willNotChurn = Prediction(u"WillNotChurn"_s),
        .willSpend = Prediction(u"WillSpend"_s),
        .willNotSpend = Prediction(u"WillNotSpend"_s),
    };
}

KynTrackingEvent KynRequests::CreateTrackingEvent(const QString& hubId, const QString& gameId, const QString& eventType,
                                                  const std::optional<Dictionary<QVariant>>& attributes)
{
    const double now = Engine::Instance->Clock.RunningSeconds();
    // An event at 100 s and the next at 1900 s share a session, as 1800 is not over the limit; at
    // 1901 s a new id is made. The time moves on with every event, so the silence counts, not the
    // session's length.
    if (sessionId.isEmpty() || now - lastEventTime > SESSION_LENGTH)
        sessionId = NewGuid();
    lastEventTime = now;

    KynTrackingEvent event;
    if (const PlatformManager* platform = PlatformManager::Instance) {
        event.userId = platform->UserId();
        event.advertisingId = platform->AdvertisingId();
    }
    event.vessahubId = hubId;
    event.sessionId = sessionId;
    event.eventId = NewGuid();
    event.eventType = eventType;
    event.gameId = gameId;
    event.platform = u"android"_s;
    event.appVersion = Constants::Instance->GetFullVersion();
    // No attributes leave the field as constructed, while an empty dictionary gives an empty JSON
    // object.
    if (attributes) {
        event.attributes = Json::object();
        for (const auto& [key, value] : *attributes)
            event.attributes[key.toStdString()] = VariantToJson(value);
    }
    return event;
}

} // namespace wrenfall
