#pragma once

#include "model/hub/KynLoginRequest.h"
#include "model/hub/KynUser.h"

namespace wrenfall {

/// The device, as the hub learns of it with every change of a save.
struct KynEndpointData {
    QString platform;
    QString pushToken;
    QString gameLanguage;
    /// None without the player's consent.
    QString advertisingId;
    /// Whole hours east of UTC.
    int timezone = 0;
    QString country;
    bool willChurn = false;
    bool willNotChurn = false;
    bool willSpend = false;
    bool willNotSpend = false;

    JSON_FIELDS(FIELD(platform), FIELD(pushToken), FIELD(gameLanguage), FIELD(advertisingId), FIELD(timezone),
                FIELD(country), FIELD(willChurn), FIELD(willNotChurn), FIELD(willSpend), FIELD(willNotSpend))
};

/// Base of the requests that act on a hub account. Alone, it asks to delete the account.
struct KynOperationalRequest {
    QString kynAuthToken;
    QString id;
    QString gameId;
    QString version = VESSAHUB_API_VERSION;

    JSON_FIELDS(FIELD(kynAuthToken), FIELD(id), FIELD(gameId), FIELD(version))
};

struct KynAddGameRequest : KynOperationalRequest {
    /// The user on the game server, and that user's token.
    QString userId;
    QString authToken;
    std::optional<SaveSummary> meta;
    std::optional<KynEndpointData> endpointData;

    JSON_FIELDS(BASE_FIELDS(KynOperationalRequest), FIELD(userId), FIELD(authToken), FIELD(meta), FIELD(endpointData))
};

struct KynUpdateGameRequest : KynOperationalRequest {
    QString userId;
    SaveSummary meta;
    std::optional<KynEndpointData> endpointData;

    JSON_FIELDS(BASE_FIELDS(KynOperationalRequest), FIELD(userId), FIELD(meta), FIELD(endpointData))
};

struct KynDeleteGameRequest : KynOperationalRequest {
    QString userId;
    std::optional<KynEndpointData> endpointData;

    JSON_FIELDS(BASE_FIELDS(KynOperationalRequest), FIELD(userId), FIELD(endpointData))
};

struct KynCampaignsRequest : KynOperationalRequest {
    QString language;
    /// The game id once more.
    QString app;
    QString transactionsVersion;

    JSON_FIELDS(BASE_FIELDS(KynOperationalRequest), FIELD(language), FIELD(app), FIELD(transactionsVersion))
};

/// Asks to fold one account into another. The protocol has it; this game leaves merging to the hub.
struct KynMergeRequest {
    QString gameId;
    QString keepId;
    QString mergeId;

    JSON_FIELDS(FIELD(gameId), FIELD(keepId), FIELD(mergeId))
};

} // namespace wrenfall
