/*
 * Turns clip names into resource addresses and drives the connected speaker. The wanted music and
 * the switches are kept here, so calls made before `Connect` still count once a speaker arrives.
 */
#include "engine/audio/Audio.h"

#include "engine/Text.h"
#include "engine/audio/Speaker.h"
#include "engine/io/Assets.h"

namespace wrenfall {
namespace {

QString FileOf(const QString& clip) { return Format(u"sounds/{0}.wav", clip); }

QUrl AddressOf(const QString& clip)
{
    return Audio::HasClip(clip) ? QUrl(u"qrc"_s + Assets::ResourceName(FileOf(clip))) : QUrl();
}

} // namespace

bool Audio::HasClip(const QString& clip) { return Assets::Exists(FileOf(clip)); }

void Audio::Connect(Speaker& output)
{
    speaker = &output;
    PlayMusic(music);
}

void Audio::PlayOneShot(const QString& clip)
{
    if (!AreEffectsAudible() || !HasClip(clip))
        return;
    if (speaker)
        speaker->PlayEffect(AddressOf(clip));
    // Raised without a speaker too, once the clip exists and effects are audible.
    EffectSounded.Raise(clip);
}

void Audio::PlayMusic(const QString& clip)
{
    music = HasClip(clip) ? clip : QString();
    // Reads the new name, and comes before the start so that silenced music makes no sound.
    ApplySwitches();
    if (speaker)
        speaker->PlayMusic(AddressOf(music));
}

void Audio::Switch(bool& flag, bool value)
{
    if (std::exchange(flag, value) != value)
        ApplySwitches();
}

void Audio::ApplySwitches()
{
    if (!speaker)
        return;
    speaker->SetMusicMuted(!IsMusicAudible());
    if (!AreEffectsAudible())
        speaker->StopEffects();
}

} // namespace wrenfall
