#include "shell/ShellTest.h"

#include "engine/data/Json.h"
#include "engine/data/Packing.h"

namespace wrenfall {
namespace {

using namespace testing;

constexpr double LOCAL_MONEY = 111;
constexpr double SERVER_MONEY = 999;
constexpr double LOCAL_PLAYTIME = 20'000;

/// How the server's copy differs from the local game, and what is to come of it.
struct Case {
    const char* Name;
    double MorePlaytime = 0;
    int MoreSessions = 0;
    float SecondsSinceStored = 0;
    bool Force = false;
    bool IntegrityError = false;
    bool ServerWins = false;
    /// A piece of what the player is told.
    const char* Message = nullptr;
    bool IsToldOnlyAtStart = false;
};

const Case CASES[] = {
    {.Name = "Equal", .ServerWins = true},
    {.Name = "ServerSlightlyAhead", .MorePlaytime = 29, .ServerWins = true},
    {.Name = "ServerAhead", .MorePlaytime = 30, .ServerWins = true, .Message = "newer game", .IsToldOnlyAtStart = true},
    {.Name = "LocalAhead", .MorePlaytime = -1800},
    {.Name = "LocalAheadWithFewerSessions", .MorePlaytime = -100, .MoreSessions = 1, .ServerWins = true},
    {.Name = "Forced", .MorePlaytime = -100, .Force = true, .ServerWins = true},
    {.Name = "ClockAhead", .MorePlaytime = -1801, .ServerWins = true, .Message = "30min"},
    {.Name = "ClockWithinAQuarterOfTheAbsence", .MorePlaytime = -12'000, .SecondsSinceStored = 10'000},
    {.Name = "Rejected", .MorePlaytime = -100, .IntegrityError = true, .ServerWins = true, .Message = "did not match"},
};

class Arbitration : public GuestTest, public WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        Play();
        Earn(LOCAL_MONEY);
    }

    void OfferServerCopy(GameModel& local)
    {
        const Case& given = GetParam();
        local.Score.SecondsAfterFirstStart = LOCAL_PLAYTIME;
        const auto copy = FromJsonText<std::shared_ptr<GameModel>>(ToJsonText(local));
        copy->Money = SERVER_MONEY;
        copy->Score.SecondsAfterFirstStart += given.MorePlaytime;
        copy->Score.NumSessions += given.MoreSessions;

        Main().SetLastSessionTimes(0, 0);
        Main().BaseStorage.RemoteStorage.SavegameIntegrityError = given.IntegrityError;
        EXPECT_FALSE(
            Main().ServerResponseHandler.OnReloadGameFromServer(copy, {}, given.SecondsSinceStored, 0, given.Force));
    }

    void ExpectOutcome(const char* message)
    {
        PassUntilRunning();
        EXPECT_EQ(Core().Money, GetParam().ServerWins ? SERVER_MONEY : LOCAL_MONEY);
        EXPECT_EQ(Root().MetaContext->TransactionPopup, message != nullptr);
        EXPECT_THAT(Root().MetaContext->TransactionMessage.value().toStdString(), HasSubstr(message ? message : ""));
        ExpectKeptAside(GetParam().ServerWins);
    }

    // Where the server's copy wins, this device's workshop is not lost with it.
    static void ExpectKeptAside(bool isKept)
    {
        const auto kept = Engine::Instance->Files.Read(ServerResponseHandler::REPLACED_CORE_FILE);
        ASSERT_EQ(kept.has_value(), isKept);
        if (kept) {
            EXPECT_EQ(FromJsonText<std::shared_ptr<GameModel>>(UnpackText(QString::fromUtf8(*kept)))->Money,
                      LOCAL_MONEY);
        }
    }
};

TEST_P(Arbitration, WhileTheGameRuns)
{
    OfferServerCopy(Core());
    ExpectOutcome(GetParam().IsToldOnlyAtStart ? nullptr : GetParam().Message);
}

TEST_P(Arbitration, BeforeTheWorkshopsAreBuilt)
{
    Restart();
    ASSERT_TRUE(PassUntil([] { return Main().State() == States::InitGame; }));
    OfferServerCopy(*Main().BaseStorage.CurrentStoreObject);
    ExpectOutcome(GetParam().Message);
}

INSTANTIATE_TEST_SUITE_P(, Arbitration, ValuesIn(CASES), [](const auto& info) { return info.param.Name; });

constexpr double HOUR = 3600;
constexpr double DAY = 24 * HOUR;

/// A start after time away, with a server copy made some time before that, while the device's clock is off.
struct AwayCase {
    const char* Name;
    double RealAway;
    /// How much longer the save's date makes the time away look: a clock that was behind when the game was last
    /// saved and is right now, or one that is ahead now.
    double ClockError;
    double Credited;
    /// A piece of what the player is told.
    const char* Message = nullptr;
};

const AwayCase AWAY_CASES[] = {
    {.Name = "BehindAnHourThenCorrected", .RealAway = HOUR, .ClockError = HOUR, .Credited = HOUR, .Message = "1h"},
    {.Name = "BehindADayThenCorrected", .RealAway = HOUR, .ClockError = DAY, .Credited = HOUR, .Message = "1d"},
    {.Name = "Ahead29Minutes", .RealAway = HOUR, .ClockError = 29 * 60, .Credited = HOUR + 29 * 60},
    {.Name = "Ahead31Minutes", .RealAway = HOUR, .ClockError = 31 * 60, .Credited = HOUR, .Message = "31min"},
    {.Name = "AheadADay", .RealAway = HOUR, .ClockError = DAY, .Credited = HOUR, .Message = "1d"},
    {.Name = "ADayAwayOnARightClock", .RealAway = DAY, .ClockError = 0, .Credited = DAY},
};

class TimeAway : public GuestTest, public WithParamInterface<AwayCase> {};

// The player's own workshop stays whatever the clock claims, and the catch-up gets the time that the server confirms.
TEST_P(TimeAway, CreditsWhatTheServerConfirmsAndKeepsTheWorkshop)
{
    constexpr double PLAYED_SINCE_COPY = 600;
    constexpr double KEPT_MONEY = 1e12;
    const AwayCase& given = GetParam();
    Play();
    Earn(KEPT_MONEY);
    Restart();
    ASSERT_TRUE(PassUntil([] { return Main().State() == States::InitGame; }));

    GameModel& local = *Main().BaseStorage.CurrentStoreObject;
    local.Score.SecondsAfterFirstStart = LOCAL_PLAYTIME;
    const auto copy = FromJsonText<std::shared_ptr<GameModel>>(ToJsonText(local));
    copy->Money = 0;
    copy->Score.SecondsAfterFirstStart -= PLAYED_SINCE_COPY;
    Main().SetLastSessionTimes(static_cast<float>(given.RealAway + given.ClockError), 0);
    const auto sinceStored = static_cast<float>(PLAYED_SINCE_COPY + given.RealAway);
    EXPECT_FALSE(Main().ServerResponseHandler.OnReloadGameFromServer(copy, {}, sinceStored, 0, false));

    PassUntilRunning();
    EXPECT_GE(Core().Money, KEPT_MONEY);
    EXPECT_NEAR(Core().Score.SecondsAfterFirstStart - LOCAL_PLAYTIME, given.Credited, 5);
    EXPECT_EQ(Root().MetaContext->TransactionPopup, given.Message != nullptr);
    if (given.Message) {
        const std::string told = Root().MetaContext->TransactionMessage.value().toStdString();
        EXPECT_THAT(told, HasSubstr("not counted"));
        EXPECT_THAT(told, HasSubstr(given.Message));
    }
    EXPECT_FALSE(Engine::Instance->Files.Exists(ServerResponseHandler::REPLACED_CORE_FILE));
}

INSTANTIATE_TEST_SUITE_P(, TimeAway, ValuesIn(AWAY_CASES), [](const auto& info) { return info.param.Name; });

using RunningArbitration = GuestTest;

// A running game has caught up on its time away: what the field still holds is no claim of the player's.
TEST_F(RunningArbitration, ATimeAwayLeftInTheRunningGameIsNoClockToDoubt)
{
    Play();
    Earn(LOCAL_MONEY);
    Core().Score.SecondsAfterFirstStart = LOCAL_PLAYTIME;
    const auto copy = FromJsonText<std::shared_ptr<GameModel>>(ToJsonText(Core()));
    copy->Money = SERVER_MONEY;
    copy->Score.SecondsAfterFirstStart -= 100;
    Main().SetLastSessionTimes(static_cast<float>(HOUR), 0);
    EXPECT_FALSE(Main().ServerResponseHandler.OnReloadGameFromServer(copy, {}, 0, 0, false));
    Frame();
    EXPECT_LT(Core().Money, SERVER_MONEY);
    EXPECT_FALSE(Root().MetaContext->TransactionPopup);
    EXPECT_EQ(Main().ServerResponseHandler.GetTimeCheatDiff(), 0) << "no excess waits for a later message";
}

} // namespace
} // namespace wrenfall
