/*
 * Sends events through the tracking calls and compares what arrives in three places: the default
 * list that Tracked() reads, the "app-events" list and HubEvents. The fixture starts the game and
 * then forgets what was tracked so far, so its tests can compare whole lists. The tests outside
 * the fixture work without a started game.
 */
#include "analytics/AnalyticsTest.h"

namespace wrenfall {
namespace {

using namespace testing;
using Tracking::Manager;

class TrackingTest : public AnalyticsTest {
    void SetUp() override
    {
        Start();
        ForgetTracked();
    }
};

// Nothing is compared here: the test passes when the calls return without a crash or an exception.
TEST(TrackingWithoutGame, DoesNothing)
{
    Tracking::TrackEvent("DaysPlayed2", {{u"key"_s, 1}});
    Manager().TutorialEnd();
    Manager().GemsTransaction(u"Product"_s, 1);
    Manager().VideoTransaction(u"Reward"_s);
    Manager().UpdateFirstDayTracking(1);
    TenjinSetup::AddAdRevenue(1);
}

TEST(TrackingCatalogue, FindsKeysByTheirExactNames)
{
    EXPECT_EQ(Tracking::DimensionIdxForString(u"UserBucket"_s), 12);
    EXPECT_EQ(Tracking::MetricIdxForString(u"Level"_s), 6);
    EXPECT_EQ(Tracking::MetricIdxForString(u"level"_s), -1);
    EXPECT_EQ(Tracking::MetricIdxForString(u"Max"_s), -1);
}

TEST_F(TrackingTest, CutsNamesForAllAndStripsThemForTheHubAndTheSocialNetwork)
{
    // The name has 4 + 41 = 45 characters and is cut to 40, which leaves 36 of the c's. Stripping
    // the space and the "!" comes after the cut; the other way round, 38 c's would be left.
    Manager().TrackEvent(u"a b!"_s + QString(41, u'c'));
    Manager().TrackException(QString(150, u'x'), true);

    const QString stripped = u"ab"_s + QString(36, u'c');
    const QString exception = Format(uR"(exception {"content":"{0}","fatal":1})", QString(99, u'x'));
    EXPECT_THAT(Tracked(), ElementsAre(u"a b!"_s + QString(36, u'c'), exception));
    EXPECT_THAT(Tracked("app-events"), ElementsAre(stripped, exception));
    EXPECT_THAT(HubEvents, ElementsAre(stripped, "exception"));
}

TEST_F(TrackingTest, CustomDataStaysAndABadValueHoldsItsEventBackUntilReplaced)
{
    // A value stays stored under its event, so the second call, which passes no data, is held back
    // as well.
    for (const QVariant& bad : {QVariant(QStringList()), QVariant()}) {
        Tracking::TrackEvent(Tracking::Events::Bonus, {{u"Success"_s, bad}});
        Manager().TrackEvent(Tracking::Events::Bonus);
    }
    EXPECT_THAT(Tracked() + HubEvents, IsEmpty());

    Tracking::TrackEvent(Tracking::Events::Bonus, {{u"Success"_s, true}});
    Manager().TrackEvent(Tracking::Events::Bonus, "General", u"label"_s, 7);
    EXPECT_THAT(Tracked(), ElementsAre(R"(Bonus {"Success":1})", R"(Bonus {"Success":1})"));
    EXPECT_THAT(Tracked("app-events"), Each(R"(Bonus {"Success":true})"));
}

TEST_F(TrackingTest, AFailingSinkStopsNeitherTheOthersNorTheGame)
{
    HubFails = true;
    Manager().TutorialStart();
    EXPECT_THAT(Tracked("app-events"), ElementsAre("tutorial_begin"));

    // The hub still fails too, so the next event meets both faults, and Flush has to keep the file
    // error to itself.
    Engine.Files.InjectFailure = [] { return true; };
    Manager().TutorialStart();
    EXPECT_NO_THROW(TrackingJournal::Instance->Flush());
}

TEST_F(TrackingTest, GameEventsCarryTheirParameters)
{
    Manager().LevelResetReward(u"Lore"_s, 5);
    // Gems also count as earned currency, so this call tracks two events where the Lore above
    // tracks one.
    Manager().LevelResetReward(u"Gems"_s, 50);
    // The part before the bar is the promotion to consume; the item name keeps the whole string.
    Manager().GemsTransaction(u"sale|Chest"_s, 30);
    Manager().PresentPromotion({});
    Manager().SetPromoState(3);

    EXPECT_THAT(Tracked(),
                ElementsAre("LevelResetReward", "LevelResetReward",
                            R"(earn_virtual_currency {"value":50,"virtual_currency_name":"Gems"})",
                            R"(spend_virtual_currency {"item_name":"sale|Chest","value":30,)"
                            R"("virtual_currency_name":"Gems"})",
                            R"(present_offer {"quantity":1,"item_id":"-","item_name":"-","item_category":"Promotion"})",
                            R"(PromoStateSet {"PromoState":3})"));
    EXPECT_THAT(ConsumedPromotions, ElementsAre("sale"));
}

TEST_F(TrackingTest, TheJournalStaysBoundedAndKeepsItsNewestLinesWhole)
{
    for (int count = 1; count <= 3000; ++count) {
        Manager().SetUserProperty(ToText(count), QString(200, u'x'));
        // 3000 is a multiple of 100, so the newest line has been flushed before the checks.
        if (count % 100 == 0)
            TrackingJournal::Instance->Flush();
    }
    EXPECT_THAT(Tracked("analytics", "property").last().toStdString(), StartsWith("3000 "));
    EXPECT_LE(Engine.Files.Read(QString::fromUtf16(TrackingJournal::FILE_NAME))->size(), TrackingJournal::MAX_BYTES);
}

} // namespace
} // namespace wrenfall
