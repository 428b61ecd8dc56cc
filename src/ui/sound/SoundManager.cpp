/*
 * Plays an effect only if more than TIME_BETWEEN_SOUNDS has passed since the same name last
 * played, using one timer per name that a frame callback advances.
 */
#include "ui/sound/SoundManager.h"

#include "engine/Engine.h"

namespace wrenfall {

SoundManager::SoundManager()
{
    update = FrameLoop::Instance->EveryFrame([this](float elapsed) {
        for (SoundData& sound : lastPlayedMap)
            sound.timeSinceLastPlay += elapsed;
    });
}

void SoundManager::PlaySound(const QString& name)
{
    if (!Instance)
        return;
    SoundData& sound = Instance->lastPlayedMap[name];
    // A new name starts at the largest float, so its first request passes. A refused request does
    // not restart the wait.
    if (sound.timeSinceLastPlay > TIME_BETWEEN_SOUNDS) {
        sound.timeSinceLastPlay = 0;
        Engine::Instance->Audio.PlayOneShot(name);
    }
}

} // namespace wrenfall
