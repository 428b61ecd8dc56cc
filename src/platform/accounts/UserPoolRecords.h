#pragma once

#include "engine/Text.h"
#include "engine/data/Dictionary.h"
#include "engine/data/Record.h"

#include <optional>

namespace wrenfall {

/// What the user pool says of a request that it refuses, by kind.
enum class PoolFailure {
    None,
    PasswordResetRequired,
    UserNotConfirmed,
    UserNotFound,
    InvalidPassword,
    NotAuthorized,
    CodeMismatch,
    UsernameExists,
    CodeDeliveryFailure,
    /// No answer came: no connection, or no pool to reach. Never on the wire.
    Unreachable,
    /// Anything else.
    Other,
};

/// The kinds' names on the wire.
QString ToText(PoolFailure failure);
PoolFailure PoolFailureFromText(const QString& kind);

// The user pool's requests and answers. Its flows and parameters are named in upper case, as it names them.
namespace PoolFlow {
inline const QString PASSWORD_PROOF = u"USER_SRP_AUTH"_s;
inline const QString REFRESH_TOKEN = u"REFRESH_TOKEN_AUTH"_s;
inline const QString PASSWORD_VERIFIER = u"PASSWORD_VERIFIER"_s;
} // namespace PoolFlow

struct PoolSignUpRequest {
    QString ClientId;
    QString Username;
    QString Password;
    Dictionary<QString> UserAttributes = {};

    JSON_FIELDS(FIELD(ClientId), FIELD(Username), FIELD(Password), FIELD(UserAttributes))
};

struct PoolAuthRequest {
    QString AuthFlow;
    QString ClientId;
    Dictionary<QString> AuthParameters = {};

    JSON_FIELDS(FIELD(AuthFlow), FIELD(ClientId), FIELD(AuthParameters))
};

struct PoolChallengeResponse {
    QString ChallengeName;
    QString ClientId;
    Dictionary<QString> ChallengeResponses = {};

    JSON_FIELDS(FIELD(ChallengeName), FIELD(ClientId), FIELD(ChallengeResponses))
};

/// Asks for a reset code, or sets a new password with one.
struct PoolPasswordRequest {
    QString ClientId;
    QString Username;
    QString ConfirmationCode = {};
    QString Password = {};

    JSON_FIELDS(FIELD(ClientId), FIELD(Username), FIELD(ConfirmationCode), FIELD(Password))
};

struct PoolTokens {
    QString IdToken;
    QString AccessToken;
    /// Only a sign-in with the password hands out a new one.
    QString RefreshToken = {};

    JSON_FIELDS(FIELD(IdToken), FIELD(AccessToken), FIELD(RefreshToken))
};

struct PoolAnswer {
    QString ChallengeName = {};
    Dictionary<QString> ChallengeParameters = {};
    std::optional<PoolTokens> AuthenticationResult = {};

    JSON_FIELDS(FIELD(ChallengeName), FIELD(ChallengeParameters), FIELD(AuthenticationResult))
};

struct PoolRefusal {
    QString errorMessage;
    QString kind;

    JSON_FIELDS(FIELD(errorMessage), FIELD(kind))
};

} // namespace wrenfall
