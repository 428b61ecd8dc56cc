/*
 * Drives the tracking calls as play would and checks which signals reach the journal and the hub.
 * Start stands for a restart of the game: it makes a new runner and empties both records, but
 * keeps the preferences. Expectations after a second Start therefore cover the new run alone, and
 * whatever carries over must have been stored.
 */
#include "analytics/AnalyticsTest.h"

#include <QRegularExpression>

namespace wrenfall {
namespace {

using namespace testing;
using Tracking::Manager;

class MarketingSignals : public AnalyticsTest {
protected:
    void WatchVideos(int count)
    {
        while (count-- > 0)
            Manager().VideoTransaction(u"Boost"_s);
        Frame();
    }

    // One call stands for one second of play. The clock stands still meanwhile, so the day does
    // not change.
    void PlayFirstDay(int seconds)
    {
        while (seconds-- > 0)
            Manager().UpdateFirstDayTracking(1);
    }
};

TEST_F(MarketingSignals, RevenueLeavesOneUnitPerPulseAndWhatIsOwedSurvivesARestart)
{
    Start(R"({"CPM":10,"OfferwallValue":0})");
    WatchVideos(10);
    Manager().OfferwallTransaction(20);
    // Ten videos pass the mark at 3 and no other.
    EXPECT_THAT(Tracked().filter(u"WatchedVideos"_s), ElementsAre("WatchedVideos3"));
    Pass(4);
    EXPECT_EQ(Tracked().count(u"TenCentRevenue"_s), 1);

    Start();
    Pass(30);
    // Counted from the restart, so with the one before it four have left in all.
    EXPECT_EQ(Tracked().count(u"TenCentRevenue"_s), 3);
}

TEST_F(MarketingSignals, EachMilestoneIsReportedOnceWhenItsLastComponentArrives)
{
    Start(R"({"CPM":0})");
    const auto milestones = [&] { return HubEvents.filter(QRegularExpression(u"Activated|^TutorialCompleted"_s)); };
    Manager().TrackEvent("DaysPlayed2");
    Manager().TutorialEnd();
    Manager().TutorialEnd();
    // Two days played are known by now, but the milestones of an activated user still wait for the
    // videos.
    EXPECT_THAT(milestones(), ElementsAre("TutorialCompleted"));
    EXPECT_EQ(Tracked().count(u"tutorial_complete"_s), 1);
    // The hub hears of both calls, the journal of the first only.
    EXPECT_EQ(HubEvents.count(u"tutorial_complete"_s), 2);

    WatchVideos(10);
    EXPECT_THAT(milestones(), ElementsAre("TutorialCompleted", "UserActivated", "ActivatedUserRetained"));

    Start();
    Manager().TrackEvent("DaysPlayed5");
    Manager().TrackEvent("DaysPlayed5");
    // Only the new milestone: those of the first run are not repeated, nor does the second
    // DaysPlayed5 count.
    EXPECT_THAT(milestones(), ElementsAre("ActivatedUserHooked"));
}

TEST_F(MarketingSignals, TheFirstDayIsMarkedInStepsAndTheSecondIsNot)
{
    Start(R"({"FirstSessionTenjinEvents":"60, 90"})");
    PlayFirstDay(120);
    const QStringList steps = Tracked().filter(u"FirstSessionStep"_s);
    // The steps 0 to 60 by tens make seven, and 90 is the eighth. Exactly 120 seconds do not yet
    // send 0120, as a step goes out only when play has passed it.
    EXPECT_EQ(steps.size(), 8);
    EXPECT_EQ(steps.last(), u"FirstSessionStep0090"_s);
    EXPECT_THAT(Tracked("attribution"), ElementsAre(R"(first_session_step {"value":"60"})"));

    // One day in seconds, which ends the first day.
    Clock.Advance(86400);
    PlayFirstDay(100);
    EXPECT_EQ(Tracked().filter(u"FirstSessionStep"_s), steps);
}

TEST_F(MarketingSignals, TheFirstDaysPlayIsStoredOnceASecondAndCountsOnAfterARestart)
{
    Start();
    Preferences& preferences = *Preferences::Instance;
    int changes = 0;
    quint64 seen = preferences.Changes();
    for (int frame = 0; frame < 90; ++frame) {
        Manager().UpdateFirstDayTracking(1.0f / 30);
        changes += std::exchange(seen, preferences.Changes()) != seen ? 1 : 0;
    }
    // Storing at each frame would make 90 changes. Once a second makes three, with one to spare.
    EXPECT_LE(changes, 4) << "three seconds of frames";
    EXPECT_NEAR(preferences.GetFloat(u"FirstDayElapsedTime"_s), 3, 1) << "to the last whole second";

    Start();
    // Set after the start, so the tracker has to read the stored time again and not go on from its
    // own.
    preferences.SetFloat(u"FirstDayElapsedTime"_s, 20);
    PlayFirstDay(1);
    EXPECT_NEAR(preferences.GetFloat(u"FirstDayElapsedTime"_s), 21, 0.05) << "what another hand stored";
    // The step at 10 is not made up for, as play goes on from 20.
    EXPECT_THAT(Tracked().filter(u"FirstSessionStep"_s), ElementsAre("FirstSessionStep0020"));
}

TEST_F(MarketingSignals, ASecondSessionOnTheFirstDaySendsOnlyTheStepsThatItPasses)
{
    Start();
    PlayFirstDay(45);
    EXPECT_THAT(Tracked().filter(u"FirstSessionStep"_s),
                ElementsAre("FirstSessionStep0000", "FirstSessionStep0010", "FirstSessionStep0020",
                            "FirstSessionStep0030", "FirstSessionStep0040"));

    Start();
    PlayFirstDay(15);
    // 45 and 15 seconds make 60, which is reached but not passed, so 0060 waits for the next half
    // second.
    EXPECT_THAT(Tracked().filter(u"FirstSessionStep"_s), ElementsAre("FirstSessionStep0050"));

    Start();
    Manager().UpdateFirstDayTracking(0.5f); // and the game is killed within the second of the step
    EXPECT_THAT(Tracked().filter(u"FirstSessionStep"_s), ElementsAre("FirstSessionStep0060"));
    Start();
    PlayFirstDay(5);
    // The step was sent just before the end of that run, and must not be sent again even if its
    // last half second was not stored.
    EXPECT_THAT(Tracked().filter(u"FirstSessionStep"_s), IsEmpty());

    Start();
    Manager().UpdateFirstDayTracking(60); // a long frame passes two steps at once
    EXPECT_THAT(Tracked().filter(u"FirstSessionStep"_s), ElementsAre("FirstSessionStep0090", "FirstSessionStep0120"));
}

TEST_F(MarketingSignals, TheStoredRollDecidesWhoStartsTheSecondAttributionService)
{
    // Set before the start, so that the outcome does not hang on chance: 0.3 is above the
    // probability of 0.2 and below that of 0.5.
    Preferences::Instance->SetFloat(u"AppsFlyerRoll"_s, 0.3f);
    Start(R"({"AppsflyerProbability":0.2,"AppsflyerRevenue":false})");
    Pass(0.2);
    TenjinSetup::AddAdRevenue(0.126f);
    EXPECT_THAT(Tracked("conversions", "start") + Tracked("conversions"), IsEmpty());
    EXPECT_EQ(Preferences::Instance->GetString(u"Attribution"_s), u"organic"_s);

    Start(R"({"AppsflyerProbability":0.5,"AppsflyerRevenue":true})");
    Pass(0.2);
    TenjinSetup::AddAdRevenue(0.126f);
    EXPECT_THAT(Tracked(), Contains(R"(af_conversion {"status":"Organic"})"));
    // The revenue of 0.126 is sent rounded to cents.
    EXPECT_THAT(Tracked("conversions"),
                ElementsAre(R"(purchase {"currency":"USD","revenue":"0.13","quantity":"1","content_type":"ads"})"));
}

TEST_F(MarketingSignals, ASessionIsReportedAtTheStartForAHubUserAndAfterALongPause)
{
    Start(R"({"AttrbutionSessionDuration":3600})");
    const auto sessionsAfterPause = [&](double seconds) {
        Engine.FocusChanged.Raise(false);
        Clock.Advance(seconds);
        Engine.FocusChanged.Raise(true);
        Pass(0.2);
        return Tracked("attribution", "connect").size();
    };
    Frame();
    // The totals run on through the test. Half an hour is under the 3600 seconds of the setting;
    // the next pause lasts one second, but there is a hub user now, which brings the second
    // session; 7200 seconds bring the third.
    EXPECT_EQ(sessionsAfterPause(1800), 1);
    HubUser = true;
    EXPECT_EQ(sessionsAfterPause(1), 2);
    EXPECT_EQ(sessionsAfterPause(7200), 3);
}

} // namespace
} // namespace wrenfall
