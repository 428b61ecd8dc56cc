#pragma once

#include "engine/data/Json.h"

namespace wrenfall {

/// One tracked event. It holds raw JSON, so include this from .cpp files.
struct KynTrackingEvent {
    /// The user on the game server.
    QString userId;
    QString vessahubId;
    QString advertisingId;
    QString vendorId;
    QString sessionId;
    QString eventId;
    QString eventType;
    QString gameId;
    QString platform;
    QString appVersion;
    /// An object, or null.
    Json attributes;

    JSON_FIELDS(FIELD(userId), FIELD(vessahubId), FIELD(advertisingId), FIELD(vendorId), FIELD(sessionId),
                FIELD(eventId), FIELD(eventType), FIELD(gameId), FIELD(platform), FIELD(appVersion), FIELD(attributes))
};

struct KynConversionValueRequest : KynTrackingEvent {
    float adRevenue = 0;
    QString iapCurrency;
    float iapRevenue = 0;

    JSON_FIELDS(BASE_FIELDS(KynTrackingEvent), FIELD(adRevenue), FIELD(iapCurrency), FIELD(iapRevenue))
};

} // namespace wrenfall
