/*
 * Listens to the audio engine and notes which effects really sound. The tests send clips through
 * Sounds or a SoundOnChangePlayer and compare the list, which stays empty when a clip is held
 * back.
 */
#include "support/TestEngine.h"
#include "ui/sound/SoundManager.h"
#include "ui/sound/SoundOnChangePlayer.h"
#include "ui/sound/Sounds.h"

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

using testing::ElementsAre;

class SoundTest : public testing::Test, public TestEngine {
protected:
    SoundManager manager;
    Sounds sounds;
    QStringList heard;
    Subscription listener = Engine.Audio.EffectSounded.Subscribe([this](const QString& clip) { heard << clip; });
};

TEST_F(SoundTest, ABurstOfOneEffectPlaysOnce)
{
    for (const char* clip : {"Coin", "Coin", "Tap", "NoSuchClip"})
        sounds.play(clip);
    // Coin is still held back 0.04 s after it sounded, but is heard again after 0.06 s.
    Frame(0.04f);
    sounds.play("Coin");
    Frame(0.02f);
    sounds.play("Coin");
    EXPECT_THAT(heard, ElementsAre("Coin", "Tap", "Coin"));
}

TEST_F(SoundTest, ABoundValueIsSilentWhileTheGameLoads)
{
    SoundOnChangePlayer player;
    player.AudioClip = "Build";
    player.SetValue(1);
    player.SetValue(2);
    manager.IsGameRunning = [] { return true; };
    // The player took in 2 silently during loading, so setting it again is no change.
    player.SetValue(2);
    EXPECT_THAT(heard, testing::IsEmpty());
    player.SetValue(3);
    EXPECT_THAT(heard, ElementsAre("Build"));
}

TEST_F(SoundTest, UnmutingLeavesThePlayersOptionsAlone)
{
    sounds.keepMusicPlaying();
    // Effects are off and music is on, and both must hold after the unmuting.
    sounds.setOptions(false, true);
    Engine.Audio.MuteAll(true);
    EXPECT_FALSE(Engine.Audio.IsMusicAudible());

    Engine.Audio.MuteAll(false);
    sounds.play("Tap");
    EXPECT_TRUE(Engine.Audio.IsMusicAudible());
    EXPECT_THAT(heard, testing::IsEmpty());
}

} // namespace
} // namespace wrenfall
