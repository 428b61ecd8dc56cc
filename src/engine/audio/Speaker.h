#pragma once

#include <QUrl>

#include <memory>
#include <vector>

class QSoundEffect;

namespace wrenfall {

/// The machine's sound output, for WAV files. It stays silent on a machine that has none.
class Speaker {
public:
    Speaker();
    ~Speaker();

    void PlayEffect(const QUrl& file);
    void StopEffects();

    /// Loops the file; an empty address stops the music.
    void PlayMusic(const QUrl& file);
    void SetMusicMuted(bool mute);

private:
    bool isMusicMuted = false;
    /// A voice keeps its clip, so that it is loaded only once.
    std::vector<std::unique_ptr<QSoundEffect>> voices;
    /// No media player: that takes long to make, and ends the process where a decoder is missing.
    std::unique_ptr<QSoundEffect> music;
};

} // namespace wrenfall
