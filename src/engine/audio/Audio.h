#pragma once

#include "engine/Event.h"

#include <QString>

namespace wrenfall {

class Speaker;

/// The game's two audio sources, one for effects and one for music. A clip goes by its name in assets/sounds/.
/// Without a speaker, as in tests, everything works the same and nothing is heard.
class Audio {
public:
    static bool HasClip(const QString& clip);

    /// The speaker must outlive this object.
    void Connect(Speaker& output);

    /// Overlaps whatever else plays.
    void PlayOneShot(const QString& clip);
    /// Raised for each effect that can be heard.
    Event<QString> EffectSounded;

    /// From its beginning, and round and round.
    void PlayMusic(const QString& clip);
    void StopMusic() { PlayMusic({}); }
    /// None while the music is stopped.
    const QString& PlayingMusic() const { return music; }
    bool IsMusicAudible() const { return !music.isEmpty() && isMusicOn && !IsSilenced(); }

    // Each reason for silence is its own switch, so that ending one does not undo another.
    void SetEffectsOn(bool isOn) { Switch(areEffectsOn, isOn); }
    void SetMusicOn(bool isOn) { Switch(isMusicOn, isOn); }
    void MuteAll(bool mute) { Switch(isMuted, mute); }
    void SetPaused(bool pause) { Switch(isPaused, pause); }

private:
    bool IsSilenced() const { return isMuted || isPaused; }
    bool AreEffectsAudible() const { return areEffectsOn && !IsSilenced(); }
    void Switch(bool& flag, bool value);
    void ApplySwitches();

    Speaker* speaker = nullptr;
    QString music;
    bool areEffectsOn = true;
    bool isMusicOn = true;
    bool isMuted = false;
    bool isPaused = false;
};

} // namespace wrenfall
