#include "support/TestGame.h"

namespace wrenfall {

void TestGame::Start(const QString& launchLink)
{
    Clock.RestartProgram();
    game.emplace(Game::Surroundings{Folder.path(), Settings, Clock, Random, Http, launchLink});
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
