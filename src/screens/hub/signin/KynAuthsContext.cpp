/*
 * Decides which sign-in rows the hub overlay lists. Facebook needs cloud save switched on and the
 * remote switch that disables it off.
 */
#include "screens/hub/signin/KynAuthsContext.h"

#include "config/Constants.h"
#include "hub/PlatformManager.h"
#include "screens/hub/signin/AuthContext.h"

namespace wrenfall {

KynAuthsContext::KynAuthsContext(KynContext& parent) : parent(parent)
{
    IsAndroid = true;
    Constants& constants = *Constants::Instance;
    if (constants.GetBool(Constants::Type::UseCloudSave)
        && !constants.GetRemoteBool(u"DisableFacebookAuthAndroid"_s, true, false))
        AddFacebookAuthProvider();
}

KynAuthsContext::~KynAuthsContext() = default;

void KynAuthsContext::AddFacebookAuthProvider()
{
    const QString& key = AuthProviderKey::FACEBOOK;
    // Checked against the rows already there, so that a repeated call adds no second one; an
    // unregistered provider adds none.
    const bool isListed = AuthProviders.Find([&](const AuthContext& row) { return row.AuthMethod == key; });
    if (!isListed && PlatformManager::Instance->AuthProviders.Find(key))
        AuthProviders.Emplace(key);
}

} // namespace wrenfall

#include "moc_KynAuthsContext.cpp"
