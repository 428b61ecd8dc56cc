#pragma once

#include "engine/Event.h"
#include "engine/Singleton.h"

#include <QHash>

namespace wrenfall {

/// Plays the effects, and keeps a burst of one effect to a single play.
class SoundManager : public Singleton<SoundManager> {
public:
    static constexpr float TIME_BETWEEN_SOUNDS = 0.05f;

    SoundManager();

    /// Plays nothing for a name that finds no clip, and where there is no manager.
    static void PlaySound(const QString& name);

    /// Bound values make no sound until this holds, since loading changes them all.
    std::function<bool()> IsGameRunning = [] { return false; };

private:
    struct SoundData {
        float timeSinceLastPlay = std::numeric_limits<float>::max();
    };

    QHash<QString, SoundData> lastPlayedMap;
    Subscription update;
};

} // namespace wrenfall
