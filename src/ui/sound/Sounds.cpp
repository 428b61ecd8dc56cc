/*
 * Passes the layouts' sound calls on to SoundManager, MusicManager and the engine's audio.
 */
#include "ui/sound/Sounds.h"

#include "engine/Text.h"
#include "ui/sound/MusicManager.h"
#include "ui/sound/SoundManager.h"

namespace wrenfall {

void Sounds::play(const QString& name) const { SoundManager::PlaySound(name); }

void Sounds::keepMusicPlaying() const
{
    const QString clip = u"Music"_s;
    // PlayMusic would start the clip over, so it is called only when another clip or none is
    // playing.
    if (Audio::HasClip(clip) && Engine::Instance->Audio.PlayingMusic() != clip)
        MusicManager::PlayMusic(clip);
}

void Sounds::setOptions(bool sound, bool music) const
{
    Engine::Instance->Audio.SetEffectsOn(sound);
    Engine::Instance->Audio.SetMusicOn(music);
}

} // namespace wrenfall

#include "moc_Sounds.cpp"
