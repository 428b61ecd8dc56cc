/*
 * Joins the game's parts by handing earlier members to later ones. Host goes to analytics,
 * storage, meta and hub; the journal goes to the tracking sinks, whose services analytics takes;
 * storage, popups and shop end up in Main. The order of declaration is therefore the order of
 * start-up, whatever order a constructor lists.
 */
#pragma once

#include "analytics/AnalyticsRunner.h"
#include "config/Constants.h"
#include "hub/HubServices.h"
#include "hub/KynManager.h"
#include "hub/PlatformManager.h"
#include "loca/LocaSetup.h"
#include "loca/Localization.h"
#include "meta/MetaManager.h"
#include "platform/DependencyCheck.h"
#include "platform/tracking/TrackingJournal.h"
#include "platform/tracking/TrackingStandIns.h"
#include "save/BaseStorage.h"
#include "save/UnbiasedTime.h"
#include "screens/shop/video/RewardedVideos.h"
#include "screens/workshop/board/camera/DraggableBoard.h"
#include "screens/workshop/money/AnimatedTransportItemsSetter.h"
#include "shell/DrelMain.h"
#include "shell/MarlMain.h"
#include "shell/hosts/GameHost.h"
#include "shell/hosts/WorkshopHost.h"
#include "shop/ShopServices.h"
#include "ui/assets/DrelAssetBundlesLoader.h"
#include "ui/canvas/DpCanvasScaler.h"
#include "ui/popups/PopupManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/windows/WindowManager.h"

namespace wrenfall {

/// Everything above the engine. Each member is built after those that it needs, and ends before them;
/// those that work every frame do so in this order.
struct GameRooms {
    GameRooms(Engine& engine, LocalNotifications* notifications);

    GameHost Host;

    // The type is qualified because the member takes the same name, which inside the struct then
    // means the member.
    wrenfall::Constants Constants;
    wrenfall::Localization Localization;
    wrenfall::LocaSetup LocaSetup;
    DrelAssetBundlesLoader Assets;
    DpCanvasScaler Scaler;
    SoundManager Sounds;
    WindowManager Windows;
    PopupManager Popups;

    DependencyCheckStandIn Dependencies;
    TrackingJournal Journal;
    TrackingStandIns TrackingSinks{Journal};
    AnalyticsRunner Analytics{TrackingSinks.Services(), Host};

    UnbiasedTime NetworkTime;
    BaseStorage Storage{Host};
    MetaManager Meta{Host};
    ShopServices Shop;
    // Calls into Shop while being built, so Shop has to stay above it.
    HubServices Hub{Host, Shop.Ads(), Shop.Purchases()};

    DraggableBoard Board;
    AnimatedTransportItemsSetter TransportItems;

    WorkshopHost Workshops;
    RewardedVideos Videos;
    // This member and the next dereference the Instance pointers while being built, so those must
    // be set by then.
    MarlMain Library{*PlatformManager::Instance, *KynManager::Instance, Popups};
    DrelMain Main{{Storage, *PlatformManager::Instance, Popups, Shop}};
};

} // namespace wrenfall
