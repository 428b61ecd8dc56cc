/*
 * Plays one game at a time on a folder, clock and network that outlast each run. Start only builds
 * the game, while Play also runs frames until it is played. Whatever swaps or rewrites the data
 * folder goes through Quit first, so that no running game holds those files.
 */
#include "support/TestGame.h"

#include "shell/DrelMain.h"
#include "shop/ads/PersonalizedAdsConsent.h"

namespace wrenfall {

void TestGame::Start(const QString& launchLink)
{
    // A copy, so that the server's address does not stay in the field and count as a named backend
    // at the next start.
    wrenfall::Settings settings = Settings;
    if (!settings.Offline && settings.BackendUrl.isEmpty()) {
        Server.Follow(settings);
        settings.BackendUrl = Server.Url();
    }
    Clock.RestartProgram();
    game.emplace(Game::Surroundings{Folder.path(), settings, Clock, Random, Http, launchLink});
}

void TestGame::Play(const QString& launchLink)
{
    Start(launchLink);
    PassUntilRunning();
}

void TestGame::PassUntilRunning()
{
    const DrelMain& main = *DrelMain::Instance;
    const bool isRunning = PassUntil([&] {
        if (PersonalizedAdsConsent::Instance->IsPopupShown)
            PersonalizedAdsConsent::Instance->OnGenericAds();
        return main.IsGameRunning();
    });
    if (!isRunning)
        throw Error(Format(u"The game is stuck in {0} {1}", main.State(), main.ErrorMsg()));
    Frame();
}

void TestGame::Quit()
{
    // The game may refuse to quit for some frames, so time goes on until it agrees. Without a game
    // this does nothing.
    while (game && !game->TryQuit())
        Frame(0.05f);
    game.reset();
}

void TestGame::Restart(double secondsAway)
{
    Quit();
    Clock.Advance(secondsAway);
    Start();
}

void TestGame::GoAway(double seconds)
{
    game->SetPaused(true);
    Clock.Advance(seconds);
    game->SetPaused(false);
}

QString TestGame::Prepare(const PlayerSetup& setup)
{
    Quit();
    Server.Follow(Settings);
    DataFolder files(Folder.path(), Clock);
    return ApplySetup(setup, Server, files);
}

QString TestGame::PlayAs(const PlayerSetup& setup)
{
    QString playerId = Prepare(setup);
    Play();
    return playerId;
}

void TestGame::UseDevice(const QString& name)
{
    Quit();
    // Stored before the lookup, so that naming the device in use finds its own folder again.
    otherDevices.emplace(std::exchange(device, name), std::move(Folder));
    auto known = otherDevices.extract(name);
    Folder = known ? std::move(known.mapped()) : NewTestFolder();
}

void TestGame::ShiftDeviceDate(double seconds)
{
    const qint64 shiftMs = qRound64(seconds * 1000);
    Clock.SetNowMs(Clock.NowMs() + shiftMs);
    Server.DeviceAheadMs += shiftMs;
}

void TestGame::Frame(float seconds)
{
    // Answers arrive before time moves, and the clock moves before the game steps and reads it.
    Http.Settle();
    Clock.Advance(seconds);
    game->Step(seconds);
}

} // namespace wrenfall
