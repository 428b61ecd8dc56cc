// A player who does anything at all on the real layouts, in an early, a late and an event game, with restarts and
// absences between bursts. After each burst the game must still run, unhurt and with nothing left waiting.

#include "engine/Engine.h"
#include "meta/MetaManager.h"
#include "screens/meta/MetaContext.h"
#include "shell/DrelMain.h"
#include "shell/Ingame.h"
#include "shop/ads/PersonalizedAdsConsent.h"
#include "soak/DefectLog.h"
#include "soak/RandomInput.h"
#include "soak/ShownGame.h"
#include "soak/Soak.h"

#include <QQuickItem>

#include <gtest/gtest.h>
#include <iostream>
#include <sanitizer/common_interface_defs.h>

namespace wrenfall::soak {
namespace {

constexpr int FULL_ACTIONS = 100'000;
/// Each game is played in parts of this share of the actions, each a test of its own with a seed of its own, so that
/// the parts run side by side in processes of their own.
constexpr double PART = 0.1;
constexpr QSize LARGE{1280, 720};
constexpr QSize SMALL{800, 480};
/// The back key closes one thing a press; more than this many open at once means that one of them never closes.
constexpr int MOST_BACK_PRESSES = 12;
/// Seconds of the game's time.
constexpr double RUNNING_LIMIT = 120;
constexpr double IDLE_LIMIT = 120;

/// The failure's whereabouts, for the sanitizers' last words too.
std::string replayNote;

void PrintReplay() { std::cerr << "\n" << replayNote << std::endl; }

class RandomPlayer : public testing::Test {
public:
    RandomPlayer()
    {
        __sanitizer_set_death_callback(PrintReplay);
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        player.emplace(game, SeedOf(test->name()));
        testName = test->name();
    }

    ~RandomPlayer() override
    {
        __sanitizer_set_death_callback(nullptr);
        game.Quit();
        std::cout << Format(u"RandomPlayer.{0}: seed {1}, {2} actions in {3} bursts, {4} restarts, {5} absences",
                            QString::fromStdString(testName), Seed(), player->Actions(), bursts, restarts, absences)
                         .toStdString()
                  << std::endl;
    }

    /// Plays bursts until this stage's share of the actions is done, checking the game after each.
    void PlayBursts(double share, const std::function<void()>& onEachStart = {})
    {
        const int goal = std::max(1, qRound(FULL_ACTIONS * Scale() * share));
        if (onEachStart)
            onEachStart();
        while (player->Actions() < goal && !HasFailure()) {
            const int burst = std::min(player->Uniform(150, 600), goal - player->Actions());
            ++bursts;
            for (int action = 0; action < burst && !HasFailure(); ++action) {
                Remember();
                player->Act();
                if (Engine::Instance->QuitRequested)
                    Restart(0);
            }
            Remember();
            CheckStillPlayable();
            if (player->Actions() < goal && !HasFailure()) {
                Interlude();
                if (onEachStart)
                    onEachStart();
            }
        }
    }

    ShownGame game{LARGE};
    std::optional<RandomInput> player;
    DefectLog defects{PrintReplay};

private:
    void Remember()
    {
        replayNote = Format(u"Replay with WRENFALL_SOAK_SEED={0} ./dev soak RandomPlayer.{1} (burst {2}, "
                            u"action {3}). The last actions:\n{4}",
                            Seed(), QString::fromStdString(testName), bursts, player->Actions(), player->LastActions())
                         .toStdString();
    }

    void Restart(double secondsAway)
    {
        ++restarts;
        game.Reopen(secondsAway);
    }

    /// Between bursts: a restart, an absence, a change of the window's size, or nothing.
    void Interlude()
    {
        static constexpr double AWAY[] = {0, 30, 600, 4 * 3600, 3 * 86400};
        const double away = AWAY[player->Uniform(0, std::size(AWAY) - 1)];
        switch (player->Uniform(0, 3)) {
        case 0: Restart(away); break;
        case 1:
            ++absences;
            game.GoAway(away);
            break;
        case 2: game.Resize(game.Window.size() == LARGE ? SMALL : LARGE); break;
        default: break;
        }
    }

    void CheckStillPlayable()
    {
        const DrelMain& main = *DrelMain::Instance;
        const bool isRunning = game.PassUntil(
            [&] {
                if (PersonalizedAdsConsent::Instance->IsPopupShown)
                    PersonalizedAdsConsent::Instance->OnGenericAds();
                return main.IsGameRunning() && !main.HasPendingWork() && !MetaManager::TransactionInProgress();
            },
            RUNNING_LIMIT + IDLE_LIMIT);
        ASSERT_TRUE(isRunning) << Format(u"The game is stuck in {0} {1}, with work pending: {2}", main.State(),
                                         main.ErrorMsg(), main.HasPendingWork())
                                      .toStdString()
                               << "\n"
                               << replayNote;
        game.Frame();
        game.Render();
        EXPECT_FALSE(Ingame::Instance->MetaContext->TransactionInProgress) << "The wait indicator stays on\n"
                                                                           << replayNote;
        ExpectAWorkshopOrAControl();
        const QStringList found = defects.Take();
        EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString() << "\n" << replayNote;
    }

    /// Back closes what is open, one thing a press, until the game offers to quit: a workshop is shown. A popup that
    /// wants an answer, such as a level-up's reward, stays, and must offer a control to give it.
    void ExpectAWorkshopOrAControl()
    {
        const MetaContext& meta = *Ingame::Instance->MetaContext;
        for (int press = 0; press < MOST_BACK_PRESSES && !meta.ShowQuitWithBack; ++press)
            player->Back();
        EXPECT_TRUE(meta.ShowQuitWithBack || player->SeesAControl())
            << "Neither a workshop nor a control shows after the back key\n"
            << replayNote;
        // A player who waits for the hint to go, so that the next back closes something again.
        game.PassUntil([&] { return !meta.ShowQuitWithBack; }, 5, 0.25f);
    }

    std::string testName;
    int bursts = 0;
    int restarts = 0;
    int absences = 0;
};

void PlayEarlyGame(RandomPlayer& test)
{
    test.game.OpenAndPlay();
    test.PlayBursts(PART);
}

void PlayLateGame(RandomPlayer& test)
{
    ShownGame& game = test.game;
    game.Prepare({.Level = 30,
                  .Money = 1e15,
                  .Factories = {{u"Wood"_s, 60},
                                {u"Club"_s, 45},
                                {u"Arrows"_s, 40},
                                {u"Bow"_s, 30},
                                {u"Rawhide"_s, 30},
                                {u"Leather"_s, 25},
                                {u"Boots"_s, 20},
                                {u"Wooden Shield"_s, 15},
                                {u"Quiver"_s, 12},
                                {u"Copper Ore"_s, 10},
                                {u"Clay"_s, 8},
                                {u"Copper Ingots"_s, 5}},
                  .Vendors = 6,
                  .Scientists = 4,
                  .Gems = 400,
                  .Lore = 60'000,
                  .AlltimeLore = 250'000,
                  .Blueprints = {{.Name = u"Bow"_s, .Stage = 3},
                                 {.Name = u"Wood"_s, .UpgradeLevel = 4, .Count = 4},
                                 {.Name = u"Club"_s, .Stage = 2, .Count = 2},
                                 {.Name = u"Boots"_s}},
                  .Friends = 3,
                  .FriendshipLevel = 4});
    game.Resize(SMALL);
    game.OpenAndPlay();
    test.PlayBursts(PART);
}

void PlayEventGame(RandomPlayer& test)
{
    ShownGame& game = test.game;
    game.Prepare({.Level = 10,
                  .Money = 1e9,
                  .Factories = {{u"Wood"_s, 20}, {u"Club"_s, 10}},
                  .Gems = 300,
                  .Event = u"Running"_s,
                  .EventFactories = {{u"Wheat"_s, 6}, {u"Horn of Plenty"_s, 2}}});
    game.Resize(SMALL);
    game.OpenAndPlay();
    test.PlayBursts(PART, [] {
        if (Ingame::Instance)
            Ingame::Instance->SetActiveGameTab(Ingame::EVENT_TAB);
    });
}

// Four parts of an early game, three of a late and three of an event game: all the actions.
#define PART_OF(game, part)                                                                                            \
    TEST_F(RandomPlayer, game##part) { Play##game(*this); }
PART_OF(EarlyGame, 1)
PART_OF(EarlyGame, 2)
PART_OF(EarlyGame, 3)
PART_OF(EarlyGame, 4)
PART_OF(LateGame, 1)
PART_OF(LateGame, 2)
PART_OF(LateGame, 3)
PART_OF(EventGame, 1)
PART_OF(EventGame, 2)
PART_OF(EventGame, 3)
#undef PART_OF

} // namespace
} // namespace wrenfall::soak
