#include "backend/game/Visit.h"
#include "bench/BenchFigures.h"
#include "bench/LatePlayer.h"
#include "bench/ProcessStats.h"
#include "meta/MetaManager.h"
#include "model/GameModel.h"
#include "model/score/ScoreConsts.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/levelup/MoveAlongContext.h"
#include "shell/DrelMain.h"
#include "shell/Ingame.h"
#include "support/TestGame.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

namespace wrenfall {
namespace {

/// Set in the process of its own in which the growth is measured, so that what earlier benchmarks left behind on the
/// heap cannot hide it.
constexpr char ALONE[] = "WRENFALL_BENCH_ALONE";
constexpr int WARM_UP_LEVEL_UPS = 10;
constexpr int LEVEL_UPS = 100;
constexpr double WARM_UP_SECONDS = 600;
constexpr double DAY_SECONDS = 86400;

/// The game on the data folder and backend that a test game has prepared, but with a plain network client: the test's
/// own keeps every request that it has sent, which would count as the game's growth.
class PlainGame final : public Stepper {
public:
    explicit PlainGame(TestGame& prepared) : world(prepared)
    {
        wrenfall::Settings settings = prepared.Settings;
        settings.BackendUrl = prepared.Server.Url();
        prepared.Clock.RestartProgram();
        game.emplace(Game::Surroundings{prepared.Folder.path(), settings, prepared.Clock, prepared.Random, http, {}});
        if (!PassUntil([] { return DrelMain::Instance->IsGameRunning(); }))
            throw Error(u"The game does not run"_s);
    }

    ~PlainGame() override { game.reset(); }

    void Frame(float seconds = FRAME_SECONDS) override
    {
        while (http.InFlight() > 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        world.Clock.Advance(seconds);
        game->Step(seconds);
    }

private:
    TestGame& world;
    NetworkHttpClient http;
    std::optional<Game> game;
};

/// As the player does on the level-up screen: rolls, takes the reward and levels up without a reset, which keeps the
/// late workshop. The server, which keeps the points, is handed those that the level asks for.
void LevelUp(Stepper& game, TestBackend& server, const QString& playerId)
{
    GameModel& core = *Ingame::Instance->CoreModel;
    MoveAlongContext& screen = *Ingame::Instance->ActiveView().MoveAlongContext;
    const int level = core.Score.Level();
    const int points = core.Score.RequiredExperience();
    server.Edit(playerId, [points](const backend::Visit& visit) { visit.Player.CoreGame.Points = points; });
    screen.ExecuteRollReward();
    if (!game.PassUntil([] { return MetaManager::Instance->GetCoreRewardIndex() >= 0; }))
        throw Error(u"No reward was rolled"_s);
    screen.OnTakeReward();
    screen.ExecuteLevelupWithoutReset();
    if (!game.PassUntil([&] { return core.Score.Level() > level && MetaManager::Instance->GetCoreRewardIndex() < 0; }))
        throw Error(Format(u"Level {0} did not rise", level));
}

void Play(Stepper& game, TestBackend& server, const QString& playerId, int levelUps, double seconds)
{
    for (int count = 0; count < levelUps; ++count)
        LevelUp(game, server, playerId);
    game.Pass(seconds, 1);
}

double Resident() { return static_cast<double>(ResidentBytes(QCoreApplication::applicationPid())); }

/// Resident after a hundred level-ups and a day of play, over resident after a warm-up of the same.
double MeasureGrowth(benchmark::State& state)
{
    TestGame prepared;
    // Low enough that every level-up stays below the highest level.
    PlayerSetup player = LatePlayer();
    player.Level = SCORE_CONSTS::MAX_LEVEL - LEVEL_UPS - WARM_UP_LEVEL_UPS - 1;
    const QString playerId = prepared.PlayAs(player);
    BuildEveryFactory(*Ingame::Instance->CoreModel);
    prepared.Quit();

    PlainGame game(prepared);
    Play(game, prepared.Server, playerId, WARM_UP_LEVEL_UPS, WARM_UP_SECONDS);
    const double warm = Resident();
    Play(game, prepared.Server, playerId, LEVEL_UPS, DAY_SECONDS);
    const double after = Resident();
    state.counters["warm_MB"] = warm / 1e6;
    state.counters["after_MB"] = after / 1e6;
    state.counters["level"] = Ingame::Instance->CoreModel->Score.Level();
    return 100 * (after - warm) / warm;
}

/// Runs this benchmark alone in a new process of the bench, and reads its figure.
double GrowthInOwnProcess()
{
    QProcess alone;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ALONE), u"1"_s);
    alone.setProcessEnvironment(environment);
    alone.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    alone.start(QCoreApplication::applicationFilePath(), {u"--benchmark_filter=^MemoryGrowth/"_s});
    alone.waitForFinished(-1);
    const QString output = QString::fromUtf8(alone.readAllStandardOutput());
    const QRegularExpressionMatch figure =
        QRegularExpression(u"^growth: (-?[0-9.]+) "_s, QRegularExpression::MultilineOption).match(output);
    if (alone.exitCode() != 0 || !figure.hasMatch())
        throw Error(u"The growth was not measured:\n"_s + output);
    return figure.captured(1).toDouble();
}

/// The budget is 5 %.
void MemoryGrowth(benchmark::State& state)
{
    for (auto _ : state) {
        try {
            const bool isAlone = qEnvironmentVariableIsSet(ALONE);
            const double growth = isAlone ? MeasureGrowth(state) : GrowthInOwnProcess();
            ReportFigure(u"growth"_s, growth, u"%"_s, u"at most 5 %"_s);
        } catch (const Error& error) {
            state.SkipWithError(error.what());
        }
    }
}
BENCHMARK(MemoryGrowth)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace wrenfall
