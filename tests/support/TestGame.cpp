#include "support/TestGame.h"

#include "shell/DrelMain.h"
#include "shop/ads/PersonalizedAdsConsent.h"

namespace wrenfall {

void TestGame::Start(const QString& launchLink)
{
    Clock.RestartProgram();
    game.emplace(Game::Surroundings{Folder.path(), Settings, Clock, Random, Http, launchLink});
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

void TestGame::Frame(float seconds)
{
    Http.Settle();
    Clock.Advance(seconds);
    game->Step(seconds);
}

} // namespace wrenfall
