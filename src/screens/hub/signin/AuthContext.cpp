/*
 * Mirrors one sign-in provider into a row: the constructor fixes what depends on the method,
 * Update copies the provider's state, and the toggle acts on that copy.
 */
#include "screens/hub/signin/AuthContext.h"

#include "hub/PlatformManager.h"

namespace wrenfall {

AuthContext::AuthContext(const QString& authMethod)
{
    const bool isLegacy = authMethod == AuthProviderKey::LEGACY_PLAY_GAMES;
    AuthMethod = authMethod;
    SignInIcon = PlatformManager::Instance->SignInIcon(authMethod);
    Format = isLegacy ? u"GoogleLegacy"_s : u"SignInFormat"_s;
    DisplayIcon = !isLegacy;
}

void AuthContext::Update(float)
{
    // Looked up anew at each update; while the provider is not registered, the row keeps its last
    // state.
    if (const SocialAuthProvider* provider = PlatformManager::Instance->AuthProviders.Find(AuthMethod)) {
        SignedIn = provider->IsSignedIn();
        Username = provider->Username();
    }
}

void AuthContext::ToggleSignInOut()
{
    if (SignedIn)
        OnSignOut();
    else
        OnSignIn();
}

void AuthContext::OnSignIn() { PlatformManager::Instance->SocialSignIn(AuthMethod); }

void AuthContext::OnSignOut() { PlatformManager::Instance->SocialSignOut(AuthMethod); }

} // namespace wrenfall

#include "moc_AuthContext.cpp"
