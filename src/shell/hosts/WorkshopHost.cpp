/*
 * Builds one set of adapters for the host's lifetime and bundles them with the engine's clock and
 * random source on request.
 */
#include "shell/hosts/WorkshopHost.h"

#include "engine/Engine.h"
#include "shell/hosts/WorkshopScreenAdapter.h"
#include "shell/hosts/WorkshopServiceAdapters.h"

namespace wrenfall {

struct WorkshopHost::Adapters {
    WorkshopMetaAdapter Meta;
    WorkshopPremiumAdapter Premium;
    WorkshopConstantsAdapter Constants;
    WorkshopTrackingAdapter Tracking;
    FirstAdAdapter FirstAd;
    WorkshopLeaderboardsAdapter Leaderboards;
    WorkshopScreenAdapter Screens;
};

WorkshopHost::WorkshopHost(LocalNotifications* notifications)
    : adapters(std::make_unique<Adapters>()), notifications(notifications)
{
}

// Defined here because the unique pointer can only delete Adapters where that type is complete.
WorkshopHost::~WorkshopHost() = default;

WorkshopSurroundings WorkshopHost::Surroundings() const
{
    // One screen adapter fills both Owner and Screens. The engine must exist by now, since its
    // members' addresses are taken.
    return {
        .Meta = adapters->Meta,
        .Premium = adapters->Premium,
        .Constants = adapters->Constants,
        .Owner = adapters->Screens,
        .Screens = adapters->Screens,
        .Tracking = adapters->Tracking,
        .Leaderboards = adapters->Leaderboards,
        .Clock = &Engine::Instance->Clock,
        .Random = &Engine::Instance->Random,
        .Notifications = notifications,
        .FirstAd = &adapters->FirstAd,
    };
}

} // namespace wrenfall
