/*
 * Checks which promotions are named to the server, and for how long. Campaigns come from a
 * recording hub, pack requests from the workshop, and timed promotions from a PromotionSchedule
 * built directly. The texts have the form start-end-name, with times in seconds from now and a
 * running promotion's start shown as 0.
 */
#include "ShopTest.h"
#include "shop/PromotionSchedule.h"

namespace wrenfall {
namespace {

class PromotionManagerTest : public ShopTest {
protected:
    /// Times are seconds from now.
    static KynCampaign Promo(const QString& name, int start, int end, bool onlyOnce = false)
    {
        const qint64 now = PromotionManager::nowToUnixTime();
        return {.campaignid = "id-" + name,
                .startTime = now + start,
                .endTime = now + end,
                .campaignType = "Promo",
                .promoData = KynPromo{name, onlyOnce}};
    }

    void Deliver(std::vector<KynCampaign> campaigns)
    {
        hub.Campaigns = std::move(campaigns);
        // The manager learns of campaigns through this signal; until it is first raised, the list
        // of promotions is null and not merely empty.
        hub.OnKynNewNews.Raise();
    }
};

TEST_F(PromotionManagerTest, NamesTheRunningCampaignsOnceTheHubHasAnswered)
{
    EXPECT_TRUE(promotions.GetCurrentPromos().isNull());
    Deliver({});
    EXPECT_EQ(promotions.GetCurrentPromos(), "?events=");

    // Had is dropped because it may run only once, while Again may return. Over has ended, Later
    // has yet to start, and the dash in Bad-1 would clash with the separator. The sky_1_event is
    // listed although it starts in 60 seconds.
    Install({.PastPromotions = {"Had", "Again"}});
    Deliver({Promo("Had", -9, 9, true), Promo("Again", -1000, 3600), Promo("Over", -9, -1), Promo("Later", 5, 9),
             Promo("Bad-1", -9, 9), Promo("A&B", 0, 9), Promo("sky_1_announcement", -9, 60),
             Promo("sky_1_event", 60, 500)});
    EXPECT_EQ(promotions.GetCurrentPromos(),
              "?events=0-3600-Again,0-9-A%26B,0-60-sky_1_announcement,60-500-sky_1_event");

    Install({.PromotedProducts = {"A&B"}});
    promotions.TrackPromoOpenedEvent("Over");
    // The inventory now promotes A&B, so that campaign is reported; Over has ended and leaves no
    // entry.
    EXPECT_THAT(hub.Engagements, testing::ElementsAre("promo_started id-A&B"));
}

TEST_F(PromotionManagerTest, APackRequestIsSentUntilItIsWithdrawn)
{
    Deliver({});
    const qint64 now = PromotionManager::nowToUnixTime();
    // The request holds absolute times and a trailing number; the text shows relative times and
    // leaves that number out.
    Host.Core->PremiumBoosterPack = Format(u"{0}-{1}-sky_1_booster-8", now, now + 70);
    EXPECT_EQ(promotions.GetCurrentPromos(), "?events=0-70-sky_1_booster");
    Host.Core->PremiumBoosterPack.clear();
    EXPECT_EQ(promotions.GetCurrentPromos(), "?events=");
}

TEST_F(PromotionManagerTest, FlagsDecideWhoSeesAPromotionAndForHowLong)
{
    Configure(R"({"WillChurn":true})");
    Install({.SpentAmount = 5});
    using enum PromoDefinition::PromoFlags;
    // P runs from 600 to 1200, so at 700 it has 500 seconds left. EndIsDuration reads 1200 as a
    // length, and Duration15Min replaces it with 900. 259'200 seconds are exactly 3 days, enough
    // for Min3d but not for Min7d. With IsTimeSinceLastPromo the start counts from old_event's
    // end, 100 + 600 = 700, while the end stays at 1200. Without flags the times are measured
    // against 1e9 and are long past.
    const std::tuple<quint64, double, QString> cases[] = {
        {IsUserTime, 599, ""},
        {IsUserTime, 700, "0-500-P"},
        {IsUserTime, 1200, ""},
        {IsUserTime | EndIsDuration, 9000, "0-1200-P"},
        {IsUserTime | Duration15Min | OnlyPaid | OnlyWillChurn, 700, "0-900-P"},
        {IsUserTime | OnlyNeverPaid, 700, ""},
        {IsUserTime | OnlyWillSpend, 700, ""},
        {IsUserTime | EndIsDuration | Min3d, 259'200, "0-1200-P"},
        {IsUserTime | EndIsDuration | Min7d, 259'200, ""},
        {IsUserTime | IsTimeSinceLastPromo, 699, ""},
        {IsUserTime | IsTimeSinceLastPromo, 700, "0-500-P"},
        {0, 700, ""},
    };
    for (const auto& [flags, playTime, text] : cases) {
        const PromotionSchedule schedule{{{"old_event", 0, 100}, {"P", 600, 1200, flags}}, 1e9, playTime};
        EXPECT_EQ(schedule.CurrentTexts().join(','), text) << flags << " at " << playTime;
    }
}

TEST_F(PromotionManagerTest, AnEventsPromotionCarriesTheNumberOfItsRun)
{
    Host.Core->Score.Achievements.ActiveEvents = {{.Name = "Sky", .TokenIcon = "EventSky"}};
    const auto nameFor = [](const QString& medals, const QString& token) {
        const EventData event{.Settings = EventSettings{.MedalsName = medals, .TokenName = token}};
        return PromotionManager::CreatePromoStringFromEventData(&event, "event");
    };
    // The event is found by its token, and the first number in the medals' name is the run, or 1
    // when there is none.
    EXPECT_EQ(nameFor("Medals12x3", "EventSky"), "sky_12_event");
    EXPECT_EQ(nameFor("Medals", "EventSky"), "sky_1_event");
    EXPECT_EQ(nameFor("Medals", "EventOther"), "");
}

} // namespace
} // namespace wrenfall
