#include "hub/HubServices.h"

#include "config/Settings.h"
#include "engine/Engine.h"
#include "hub/PlatformManager.h"
#include "hub/client/KynManagerImpl.h"
#include "hub/invites/FirebaseManager.h"
#include "hub/signin/EmailAuthProvider.h"
#include "hub/signin/FacebookAuthProvider.h"
#include "hub/signin/KynAuthProvider.h"
#include "hub/signin/LegacyPlayGamesAuthProvider.h"
#include "hub/signin/PlayGamesJoogleAuthProvider.h"
#include "platform/accounts/FacebookStandIn.h"
#include "platform/accounts/PlayGamesStandIn.h"
#include "platform/accounts/SignInPrompt.h"
#include "platform/accounts/UserPool.h"
#include "platform/links/LinkStandIn.h"
#include "platform/links/PushStandIn.h"
#include "platform/links/ShareSheet.h"

namespace wrenfall {

struct HubServices::Members {
    // The callback keeps `this`, so the block must stay at one address; `HubServices` holds it
    // behind a pointer.
    Members(AccountHost& host, IAdProvider& ads, IPurchaseProvider& purchases)
        : Hub(host), Platform({.Host = host,
                               .Hub = Hub,
                               .Ads = ads,
                               .Purchases = purchases,
                               .Messages = Messages,
                               .Links = Links,
                               .Sharing = Sharing,
                               .RegisterProviders = [this](SignInRegistry& registry) { RegisterProviders(registry); }})
    {
    }

    void RegisterProviders(SignInRegistry& registry)
    {
        registry.Add<KynAuthProvider>(AuthProviderKey::KYN, Hub);
        // The legacy provider is built from this one, which therefore has to be added first.
        auto& playGames = registry.Add<PlayGamesJoogleAuthProvider>(AuthProviderKey::PLAY_GAMES, PlayGames);
        registry.Add<LegacyPlayGamesAuthProvider>(AuthProviderKey::LEGACY_PLAY_GAMES, PlayGames, playGames);
        registry.Add<FacebookAuthProvider>(AuthProviderKey::FACEBOOK, Facebook);
        const Settings& settings = *GameSettings::Instance;
        registry.Add<EmailAuthProvider>(
            AuthProviderKey::EMAIL, Pool,
            EmailAuthProvider::Configuration{settings.UserPoolClientId, settings.UserPoolName});
    }

    // The order of the members matters: they are built from top to bottom and destroyed in
    // reverse. `Platform` comes last, so that it is gone before the hub, messages and links that
    // it refers to.
    SignInPrompt Prompt;
    PlayGamesStandIn PlayGames{Prompt};
    FacebookStandIn Facebook{Prompt};
    // The host is given as a function and looked up when the pool asks, while the region is read
    // once, here.
    HttpUserPool Pool{[] { return GameSettings::Instance->Address(GameSettings::Instance->UserPoolHost); },
                      GameSettings::Instance->UserPoolRegion};
    LinkStandIn Links{*Engine::Instance, GameSettings::Instance->LinkDomain};
    PushStandIn Push{*Engine::Instance};
    ClipboardShareSheet Sharing;

    KynManagerImpl Hub;
    FirebaseManager Messages{Push, Links};
    PlatformManager Platform;
};

HubServices::HubServices(AccountHost& host, IAdProvider& ads, IPurchaseProvider& purchases)
    : members(std::make_unique<Members>(host, ads, purchases))
{
}

// Defined here because the pointer can only delete `Members` where that type is complete.
HubServices::~HubServices() = default;

} // namespace wrenfall
