#include "support/TestGame.h"

namespace wrenfall {

void TestGame::Start(const QString& launchLink)
{
    Clock.RestartProgram();
    game.emplace(Game::Surroundings{Folder.path(), Settings, Clock, Random, Http, launchLink});
}

void TestGame::Quit()
{
    if (game)
        Engine::Instance->FocusChanged.Raise(false);
    game.reset();
}

void TestGame::Restart(double secondsAway)
{
    Quit();
    Clock.Advance(secondsAway);
    Start();
}

void TestGame::Frame(float seconds)
{
    Http.Settle();
    Clock.Advance(seconds);
    game->Step(seconds);
}

} // namespace wrenfall
