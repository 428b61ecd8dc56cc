/*
 * Compares each new value with the one before and has SoundManager play the clip when they differ.
 */
#include "ui/sound/SoundOnChangePlayer.h"

#include "ui/sound/SoundManager.h"

namespace wrenfall {

void SoundOnChangePlayer::SetValue(const QVariant& next)
{
    // Stored even while the game is not running, so values set during loading become the baseline
    // for later changes.
    const QVariant previous = std::exchange(value, next);
    if (previous.isValid() && previous != next && SoundManager::Instance && SoundManager::Instance->IsGameRunning())
        SoundManager::PlaySound(AudioClip);
}

} // namespace wrenfall

#include "moc_SoundOnChangePlayer.cpp"
