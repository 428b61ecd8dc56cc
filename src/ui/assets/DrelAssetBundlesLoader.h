#pragma once

#include "engine/Event.h"
#include "ui/assets/AssetBundleLoader.h"

#include <optional>

namespace wrenfall {

/// The game's asset lookup: beside the regular sprites it keeps those of the active event loaded, and no other's.
class DrelAssetBundlesLoader final : public AssetBundleLoader {
public:
    struct EventNames {
        QString Name;
        /// Comes from the server, and only ever selects among the shipped events.
        QString TokenName;
    };

    static inline const QString EVENT_PATH{"Assets/Items/EventProducts/"};
    static inline DrelAssetBundlesLoader* Instance = nullptr;

    DrelAssetBundlesLoader();
    ~DrelAssetBundlesLoader();

    /// Tells the event that the meta data announces, or none.
    std::function<std::optional<EventNames>()> ActiveEventSource;

    /// Brings the event atlas in line with the active event. Runs every frame by itself.
    void Update();
    /// The factory list of the event that the last `Update` saw; none without one, or when this build lacks it.
    static std::optional<QByteArray> LoadEventFactories();

private:
    std::optional<EventNames> activeEvent;
    QString eventAtlas;
    Subscription update;
};

} // namespace wrenfall
