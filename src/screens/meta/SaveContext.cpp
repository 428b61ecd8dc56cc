/*
 * Copies the platform's sign-in state into the bound properties in each update, so the panel
 * follows a sign-in or sign-out without waiting for an event. A new name is passed on to the
 * friends' context, and each provider row then updates itself.
 */
#include "screens/meta/SaveContext.h"

#include "hub/PlatformManager.h"
#include "screens/meta/AuthProviderContext.h"
#include "screens/meta/MetaContext.h"
#include "screens/meta/friends/FriendsContext.h"
#include "shell/DrelMain.h"
#include "shell/Ingame.h"

namespace wrenfall {

SaveContext::SaveContext(DrelMain& parent) : parent(parent)
{
    AuthMethods.Clear();
    AuthMethods.Emplace(u"Google Play Games"_s);
}

SaveContext::~SaveContext() = default;

void SaveContext::Update(float elapsed)
{
    const PlatformManager& platform = parent.PlatformManager;
    ShowAuthPanel = platform.HasWorkingAuthMethod();
    elapsedTime += elapsed;
    IsSignedIn = platform.IsSignedInSocial();
    // After a sign-out the last name stays.
    if (IsSignedIn && platform.Username() != Username.value()) {
        // Set only on a difference, so a name goes on to the friends' context at most once and not
        // in every frame.
        Username = platform.Username();
        // The dynasty goes by the player's name.
        if (const MetaContext* meta = Ingame::Instance ? Ingame::Instance->MetaContext.Get() : nullptr;
            meta && meta->FriendsContext)
            meta->FriendsContext->UpdateUsername();
    }
    for (AuthProviderContext* row : AuthMethods)
        row->Update();
}

} // namespace wrenfall

#include "moc_SaveContext.cpp"
