/*
 * Tests a clock that counts seconds from the first time a server gave, using a settable device
 * clock, canned HTTP answers and restarts. Each test sets the answer for one endpoint, lets frames
 * pass and reads the clock through Now(), which looks up the instance on every call and so also
 * works after a restart. Server time and device time are set apart, so a reading shows which of
 * them it came from.
 */
#include "support/TestStorage.h"

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

struct UnbiasedTimeTest : testing::Test, TestStorage {
    static double Now() { return UnbiasedTime::Instance->TimeInSeconds(); }

    const QString endpoint = u"/dev/time"_s;
};

TEST_F(UnbiasedTimeTest, CountsFromTheFirstNetworkTimeWhateverTheDeviceSays)
{
    EXPECT_NEAR(Now(), 0.2, 0.11);
    // The answer is fixed before the device clock jumps a day ahead (86,400,000 ms), so it stays
    // 1000 seconds past the old device time. The later 1002 is that 1000 plus about two seconds
    // since the new anchor; the jump shows nowhere.
    Http.On(endpoint, 200, QByteArray::number(Clock.NowSeconds() + 1000));
    Clock.SetNowMs(Clock.NowMs() + 86'400'000);
    Pass(299, 1);
    EXPECT_NEAR(Now(), 299, 1);
    Pass(3);
    EXPECT_NEAR(Now(), 1002, 1) << "anchored anew after five minutes";

    Restart();
    EXPECT_EQ(Now(), 0);
    Frame();
    EXPECT_NEAR(Now(), 1000, 0.1);
    Engine.FocusChanged.Raise(true);
    EXPECT_EQ(Http.Sent(endpoint).size(), 4u);
}

TEST_F(UnbiasedTimeTest, GoesOnFromTheTimeStampWithoutANetwork)
{
    constexpr double SIXTY_DAYS = 60 * 86'400; // more milliseconds than 32 bits hold
    Http.Refuse(endpoint);
    Restart(SIXTY_DAYS);
    const std::size_t before = Http.Sent(endpoint).size();
    Pass(10, FRAME_SECONDS);
    EXPECT_FALSE(Storage().IsInternetReachable());
    EXPECT_NEAR(Now(), SIXTY_DAYS + 10, 1);
    EXPECT_LE(Http.Sent(endpoint).size() - before, 4u) << "the waits between tries double";

    Clock.SetNowMs(0);
    Pass(30);
    EXPECT_LT(Now(), 30) << "a file from the future has no age";
}

// Without a network the clock asks ever less often, at least every five minutes; a game without a server never asks.
TEST_F(UnbiasedTimeTest, AnHourWithoutAnAnswerAsksAFewTimes)
{
    Http.Refuse(endpoint);
    Restart();
    // As the screens' gate for a missing connection does in every frame.
    const Subscription gate = FrameLoop::Instance->EveryFrame([](float) {
        if (UnbiasedTime::Instance->Failed())
            UnbiasedTime::Instance->Initialize();
    });
    Pass(3600, 0.5f);
    const std::size_t refused = Http.Sent(endpoint).size();
    // The gate above retries in each frame that finds a failure, so these bounds hold only if
    // Initialize itself keeps to the waits. Twelve waits of five minutes fill the hour; the
    // shorter ones at the start add the rest.
    EXPECT_GE(refused, 12u);
    EXPECT_LE(refused, 25u);

    Http.On(endpoint, 200, QByteArray::number(Clock.NowSeconds()));
    Pass(300, 0.5f);
    EXPECT_FALSE(UnbiasedTime::Instance->Failed()) << "the next try is at most five minutes away";
    const std::size_t answered = Http.Sent(endpoint).size();
    Pass(600, 0.5f);
    EXPECT_LE(Http.Sent(endpoint).size() - answered, 2u);

    Settings.Offline = true;
    const double before = Now();
    const std::size_t online = Http.Sent(endpoint).size();
    Restart(60);
    Pass(3600, 0.5f);
    EXPECT_EQ(Http.Sent(endpoint).size(), online);
    EXPECT_NEAR(Now() - before, 60 + 3600, 5) << "on from the time stamp";
}

TEST_F(UnbiasedTimeTest, NonsenseCountsAsNoAnswerAndNoAge)
{
    Engine.Files.Write(u"tmstmp.dat"_s, "noon");
    for (const char* answer : {"0", "-5", "soon", "99999999999999999"}) {
        Http.On(endpoint, 200, answer);
        Restart(500);
        Pass(1);
        EXPECT_TRUE(UnbiasedTime::Instance->Failed());
        // The 500 seconds away are not counted, since neither the file nor the answer gives a
        // usable time.
        EXPECT_NEAR(Now(), 1, 0.01);
    }
}

TEST_F(UnbiasedTimeTest, TheFirstTimeCanBeMovedAndForgotten)
{
    const QString key = u"FirstNetworkTime"_s;
    Preferences::Instance->SetString(key, u"50"_s);
    Http.On(endpoint, 200, "500");
    Restart();
    Frame();
    // Each step builds on the last: 500 - 100 = 400, from the server's time and not the stored 50,
    // then 430, then 400 again. 400 - 501 would fall below zero and ends at 0.
    for (const auto& [diff, first] : {std::pair{-100, 400}, {30, 430}, {-30, 400}, {-501, 0}}) {
        UnbiasedTime::Instance->SetTime(diff);
        EXPECT_EQ(Preferences::Instance->GetInt(key), first);
    }
    // A difference of 0 is the reset: it removes the key and the time stamp file.
    UnbiasedTime::Instance->SetTime(0);
    EXPECT_FALSE(Preferences::Instance->HasKey(key) || Engine.Files.Exists(u"tmstmp.dat"_s));
}

} // namespace
} // namespace wrenfall
