/*
 * Builds the game's rooms: some members get what they need at construction, and others are handed
 * callbacks afterwards, through which they can ask for the active event or whether the game is
 * running.
 */
#include "app/GameRooms.h"

#include "analytics/Tracking.h"

namespace wrenfall {
namespace {

std::vector<PopupDefinition> MainPopups()
{
    return {{.Name = u"Kyn"_s}, {.Name = u"KynPopup"_s}, {.Name = u"CrossPromo"_s}};
}

std::optional<DrelAssetBundlesLoader::EventNames> ActiveEventNames()
{
    const auto event = MetaManager::Instance->GetActiveEvent();
    if (!event)
        return std::nullopt;
    return DrelAssetBundlesLoader::EventNames{event->Name, event->Rules().TokenName};
}

void TrackVariant(const QString& eventName, const QString& variant)
{
    Tracking::TrackEvent(eventName, {{u"Variant"_s, variant}});
}

} // namespace

GameRooms::GameRooms(Engine& engine, LocalNotifications* notifications)
    : Popups(MainPopups()), Journal(engine), Workshops(notifications)
{
    Constants.TrackVariant = TrackVariant;
    Assets.ActiveEventSource = ActiveEventNames;
    // The lambda keeps this object's address, so a copied or moved GameRooms would still ask the
    // old one.
    Sounds.IsGameRunning = [this] { return Host.IsGameRunning(); };
}

} // namespace wrenfall
