/*
 * Answers login, token and profile requests from one local profile, and never from inside the
 * request.
 */
#include "platform/accounts/FacebookStandIn.h"

namespace wrenfall {

void FacebookStandIn::LogInWithReadPermissions(std::function<void(const LoginResult&)> answer)
{
    // The profile already holds its answer back for a frame, so this one needs no delay of its
    // own.
    profile.SignIn([this, answer = std::move(answer)](bool success) {
        answer({.Cancelled = !success, .AccessToken = NewAccessToken()});
    });
}

void FacebookStandIn::RefreshAccessToken(std::function<void(const QString&)> answer)
{
    answers.Give(std::move(answer), NewAccessToken());
}

void FacebookStandIn::Get(const QString& path, std::function<void(const Dictionary<QString>&)> answer)
{
    Dictionary<QString> fields;
    // The query is cut off first, so "/me?fields=first_name" matches too.
    if (IsLoggedIn() && path.section(u'?', 0, 0) == u"/me")
        fields = {{u"first_name"_s, LocalProfile::PLAYER_NAME}, {u"token_for_business"_s, profile.Id()}};
    answers.Give(std::move(answer), std::move(fields));
}

} // namespace wrenfall
