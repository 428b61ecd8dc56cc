#include "shell/ShellTest.h"

#include "engine/data/Json.h"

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

} // namespace
} // namespace wrenfall
