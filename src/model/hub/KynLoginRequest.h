#pragma once

#include "engine/Text.h"
#include "engine/data/Record.h"

#include <vector>

namespace wrenfall {

/// The version of the hub's protocol that every request names.
inline const QString VESSAHUB_API_VERSION = u"2"_s;

/// The names under which the hub knows the ways of signing in.
namespace LoginMethod {
inline const QString KYN = u"kyn"_s;
inline const QString PLAY_GAMES = u"joogle"_s;
inline const QString LEGACY_PLAY_GAMES = u"google"_s;
inline const QString FACEBOOK = u"facebook"_s;
inline const QString GAME_CENTER = u"gamecenter"_s;
inline const QString EMAIL = u"email"_s;
inline const QString STEAM = u"steam"_s;
} // namespace LoginMethod

/// One proof of who the player is, for the hub to check.
struct AuthenticationLoginMethod {
    QString authMethod;
    QString authPlayerId;
    QString authToken;
    QString returnError = {};
    QString gameId = {};
    /// This device's user on the game server.
    QString gameUserId = {};
    QString version = VESSAHUB_API_VERSION;

    JSON_FIELDS(FIELD(authMethod), FIELD(authPlayerId), FIELD(authToken), FIELD(returnError), FIELD(gameId),
                FIELD(gameUserId), FIELD(version))
};

struct KynLoginRequest {
    std::vector<AuthenticationLoginMethod> AuthLoginMethods;

    /// The body of the call: the bare list.
    QString Serialize() const;
    /// For the log: the same without any credential.
    QString ToString() const;
};

} // namespace wrenfall
