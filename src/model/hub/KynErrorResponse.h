#pragma once

#include "engine/data/Json.h"

namespace wrenfall {

enum class KynErrorCodes { AUTH_FAILED, UNKNOWN_AUTH_PROVIDER };

/// Written by name; read from a name or a number.
Json ToJson(KynErrorCodes code);
void ReadJson(const Json& json, KynErrorCodes& code);

/// One of the reasons why the hub refused a login. It holds raw JSON, so include this from .cpp files.
struct KynErrorResponse {
    KynErrorCodes errorCode = KynErrorCodes::AUTH_FAILED;
    QString errorMessage;
    /// "authMethod" names the login method that failed.
    Dictionary<Json> errorData;

    JSON_FIELDS(FIELD(errorCode), FIELD(errorMessage), FIELD(errorData))
};

} // namespace wrenfall
