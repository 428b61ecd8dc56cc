#include "platform/accounts/LocalProfile.h"

#include "engine/io/Preferences.h"
#include "platform/accounts/SignInPrompt.h"

#include <QUuid>

namespace wrenfall {

LocalProfile::LocalProfile(QString serviceName, SignInPrompt& prompt)
    : serviceName(std::move(serviceName)), prompt(prompt)
{
}

// For the service "Facebook", "Id" becomes "StandIn/Facebook/Id".
QString LocalProfile::Key(const char* what) const { return Format(u"StandIn/{0}/{1}", serviceName, what); }

// The key's presence counts, not its value, so signing out has to delete it.
bool LocalProfile::IsSignedIn() const { return Preferences::Instance->HasKey(Key("SignedIn")); }

QString LocalProfile::Id() const { return Preferences::Instance->GetString(Key("Id")); }

void LocalProfile::SignIn(std::function<void(bool)> answer)
{
    if (IsSignedIn())
        return answers.Give(std::move(answer), true);
    prompt.AskToSignIn(serviceName, [this, answer = std::move(answer)](bool accepted) {
        if (accepted)
            Remember();
        answers.Give(answer, accepted);
    });
}

void LocalProfile::Remember()
{
    // An id from an earlier sign-in is kept.
    if (Id().isEmpty())
        Preferences::Instance->SetString(Key("Id"), NewToken());
    Preferences::Instance->SetInt(Key("SignedIn"), 1);
    Preferences::Instance->Save();
}

void LocalProfile::SignOut() { Preferences::Instance->DeleteKey(Key("SignedIn")); }

void LocalProfile::ExplainMissingScreen() { prompt.ExplainMissingScreen(serviceName); }

QString LocalProfile::NewToken() { return QUuid::createUuid().toString(QUuid::Id128); }

} // namespace wrenfall
