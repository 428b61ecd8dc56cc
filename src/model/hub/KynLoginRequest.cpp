#include "model/hub/KynLoginRequest.h"

#include "engine/data/Json.h"

namespace wrenfall {

QString KynLoginRequest::Serialize() const { return ToJsonText(AuthLoginMethods); }

QString KynLoginRequest::ToString() const
{
    Json methods = Json::array();
    for (const AuthenticationLoginMethod& method : AuthLoginMethods) {
        Json& shown = methods.emplace_back(ToJson(method));
        shown.erase("authToken");
        // An e-mail account names its player by an id token.
        if (method.authMethod == LoginMethod::EMAIL)
            shown.erase("authPlayerId");
    }
    return JsonText(methods);
}

} // namespace wrenfall
