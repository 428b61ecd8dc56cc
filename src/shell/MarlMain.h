#pragma once

#include "engine/Singleton.h"
#include "engine/data/Dictionary.h"
#include "engine/time/Routine.h"
#include "shell/DataManager.h"

namespace wrenfall {

class KynManager;
class PlatformManager;
class PopupManager;

/// The game as the hub's screens, promotion popups and web pages know it.
class MarlMain : public Singleton<MarlMain> {
public:
    MarlMain(wrenfall::PlatformManager& platform, wrenfall::KynManager& hub, wrenfall::PopupManager& popups)
        : PlatformManager(platform), KynManager(hub), PopupManager(popups)
    {
    }

    wrenfall::PlatformManager& PlatformManager;
    wrenfall::KynManager& KynManager;
    wrenfall::PopupManager& PopupManager;
    wrenfall::DataManager DataManager;

    /// The game runs and its tutorial is over, so a popup may interrupt the player.
    bool IsReadyForPromotion() const;
    /// The player agreed to tailored ads.
    bool PlayerProvidedConsent() const;
    /// The phrases that label the summary.
    static inline const QString PREMIUM_LABEL = u"KynPremiumCurrency"_s;
    static inline const QString LAST_PLAYED_LABEL = u"KynSaveLastPlayed"_s;
    /// What the hub's list of saves shows of this one, by translated label.
    Dictionary<QString> GetVessaHubMetaData() const;
    /// For a routine that is to outlive whoever starts it.
    void StartCoroutine(Routine routine) { routines.Start(std::move(routine)); }

private:
    Routines routines;
};

} // namespace wrenfall
