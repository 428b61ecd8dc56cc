/*
 * Asks `ActiveEventSource` in each frame which event is on, and swaps the event atlas when an
 * event starts, ends or gives way to one of another name. `LoadEventFactories` reads from the
 * event remembered here, so it follows the last `Update` and not the source itself.
 */
#include "ui/assets/DrelAssetBundlesLoader.h"

#include "engine/Text.h"
#include "engine/io/Assets.h"
#include "engine/time/FrameLoop.h"

namespace wrenfall {

DrelAssetBundlesLoader::DrelAssetBundlesLoader() : update(FrameLoop::Instance->EveryFrame([this](float) { Update(); }))
{
    Instance = this;
}

DrelAssetBundlesLoader::~DrelAssetBundlesLoader()
{
    // A loader made later may have taken the pointer already, and must keep it.
    if (Instance == this)
        Instance = nullptr;
}

void DrelAssetBundlesLoader::Update()
{
    auto event = ActiveEventSource ? ActiveEventSource() : std::nullopt;
    if (event.has_value() == activeEvent.has_value() && (!event || event->Name == activeEvent->Name))
        return;
    activeEvent = std::move(event);

    // Has to come before the new atlas is loaded: both use the same path, where a taken key keeps
    // its old sprite, and unloading afterwards would remove the new ones too.
    if (!eventAtlas.isEmpty())
        unloadAtlas(std::exchange(eventAtlas, {}), EVENT_PATH);
    // An event that this build does not ship has no atlas, and nothing to unload later.
    if (const QString atlas = activeEvent ? Format(u"events/{0}/", activeEvent->TokenName) : QString();
        !atlas.isEmpty() && !Assets::List(atlas).isEmpty()) {
        eventAtlas = atlas;
        loadAtlas(eventAtlas, EVENT_PATH);
    }
}

std::optional<QByteArray> DrelAssetBundlesLoader::LoadEventFactories()
{
    if (!Instance || !Instance->activeEvent)
        return std::nullopt;
    return Assets::LoadText(u"Events/"_s + Instance->activeEvent->TokenName);
}

} // namespace wrenfall
