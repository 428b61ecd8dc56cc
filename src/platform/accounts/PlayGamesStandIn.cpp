/*
 * Tracks sign-in twice: the profile's mark lasts between runs, while the credential lives in this
 * object and decides whether the player counts as authenticated.
 */
#include "platform/accounts/PlayGamesStandIn.h"

namespace wrenfall {

void PlayGamesStandIn::Authenticate(Occasion occasion, std::function<void(bool, const QString&)> answer)
{
    if (occasion == Occasion::Startup && !profile.IsSignedIn())
        return answers.Give(std::move(answer), false, u"Not signed in"_s);
    profile.SignIn([this, answer = std::move(answer)](bool success) {
        // A credential already held stays, so authenticating again does not change it.
        if (success && !IsAuthenticated())
            credential = LocalProfile::NewToken();
        answer(success, success ? u"Authentication succeeded"_s : u"Authentication canceled"_s);
    });
}

void PlayGamesStandIn::SignOut()
{
    profile.SignOut();
    // Null, not merely empty, is what IsAuthenticated tests for.
    credential = QString();
}

void PlayGamesStandIn::RequestAnotherServerAuthCode(std::function<void(const QString&)> answer)
{
    answers.Give(std::move(answer), IsAuthenticated() ? LocalProfile::NewToken() : QString());
}

} // namespace wrenfall
