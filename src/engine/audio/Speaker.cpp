/*
 * Plays WAV files through `QSoundEffect` voices. Effect voices are kept and used again once they
 * have finished; music has one voice of its own, replaced at each start.
 */
#include "engine/audio/Speaker.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

namespace wrenfall {
namespace {

constexpr int MAX_VOICES_PER_CLIP = 4;
constexpr float MUSIC_VOLUME = 0.5f;

bool HasDevice() { return !QMediaDevices::defaultAudioOutput().isNull(); }

std::unique_ptr<QSoundEffect> VoiceFor(const QUrl& file)
{
    auto voice = std::make_unique<QSoundEffect>();
    voice->setSource(file);
    return voice;
}

} // namespace

Speaker::Speaker() = default;

Speaker::~Speaker() = default;

void Speaker::PlayEffect(const QUrl& file)
{
    int busyVoices = 0;
    for (const auto& voice : voices) {
        if (voice->source() != file)
            continue;
        if (!voice->isPlaying())
            return voice->play();
        ++busyVoices;
    }
    // Reached only when no voice for this file is idle. With four of them busy, a fifth request is
    // dropped.
    if (busyVoices < MAX_VOICES_PER_CLIP && HasDevice())
        voices.emplace_back(VoiceFor(file))->play();
}

void Speaker::StopEffects()
{
    for (const auto& voice : voices)
        voice->stop();
}

void Speaker::PlayMusic(const QUrl& file)
{
    // Replacing the pointer destroys the old voice, and with it the old music.
    music = !file.isEmpty() && HasDevice() ? VoiceFor(file) : nullptr;
    if (!music)
        return;
    music->setLoopCount(QSoundEffect::Infinite);
    music->setVolume(MUSIC_VOLUME);
    // A mute set while no music was loaded takes effect here.
    music->setMuted(isMusicMuted);
    music->play();
}

void Speaker::SetMusicMuted(bool mute)
{
    isMusicMuted = mute;
    if (music)
        music->setMuted(mute);
}

} // namespace wrenfall
