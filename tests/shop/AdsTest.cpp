#include "ShopTest.h"
#include "engine/data/Json.h"
#include "platform/ads/StandInAdNetwork.h"
#include "platform/ads/StandInOfferWall.h"
#include "shop/ads/MobileAdProvider.h"
#include "shop/ads/PersonalizedAdsConsent.h"

namespace wrenfall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdsTest : public ShopTest {
protected:
    void StartVideo()
    {
        Stored().SetString("Consent", "Generic");
        Frame();
        // Drops the results of earlier videos, so that a later ElementsAre proves exactly one
        // answer since the last start.
        answers.clear();
        ads.ShowAd([this](bool success) { answers.push_back(success); });
    }

    /// Starts the game anew; true when that brings up the question.
    bool IsAskedAtStart()
    {
        // Replaces the object, so what it knows of earlier answers has to come from storage, as
        // after a real start.
        consent.emplace();
        Frame();
        PersonalizedAdsConsent::AskForConsentIfNeeded([this](bool answer) { answers.push_back(answer); }, false);
        return consent->IsPopupShown;
    }

    std::optional<PersonalizedAdsConsent> consent{std::in_place};
    StandInAdNetwork network;
    StandInOfferWall offerWall{u"secret"_s};
    MobileAdProvider ads{network, offerWall};
    std::vector<bool> answers;
};

TEST_F(AdsTest, TheNetworkStartsOnlyAfterConsentAndLearnsTheSegment)
{
    Configure(R"({"WillSpend":false})");
    Stored().SetString("IronSourceSegment", "PredictionBasedAds");
    Install({.Bucket = "B", .PromoState = 10});
    ASSERT_TRUE(IsAskedAtStart());
    Pass(12);
    EXPECT_FALSE(network.StartedWith() || ads.IsAdAvailable());

    consent->OnTailoredAds();
    Frame();
    ASSERT_TRUE(ads.IsAdAvailableForPlacement("Startup"));
    EXPECT_TRUE(network.StartedWith()->HasTailoredConsent && network.StartedWith()->Segment.IsPaying);
    EXPECT_EQ(ToJsonText(network.StartedWith()->Segment.Custom),
              R"({"UserBucket":"B","PromoState":"10","PredictionBasedAds":"NoLimit"})");
}

TEST_F(AdsTest, AVideoPaysOnceWhenWatchedAndNothingWhenClosedEarly)
{
    StartVideo();
    Pass(4.8);
    EXPECT_THAT(answers, IsEmpty());
    Pass(5);
    EXPECT_THAT(answers, ElementsAre(true));

    StartVideo();
    network.OnClose();
    Pass(1.2);
    // The wait after closing has already answered false by now, so this reward comes too late and
    // must not add a second answer.
    network.VideoRewarded.Raise({});
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_TRUE(ads.IsAdAvailable());
}

TEST_F(AdsTest, TheWaitAfterClosingTakesALateRewardAndSparesTheNextVideo)
{
    StartVideo();
    network.OnClose();
    Pass(0.5);
    network.VideoRewarded.Raise({});
    Pass(2);
    EXPECT_THAT(answers, ElementsAre(true));

    StartVideo();
    network.OnClose();
    // The first video's wait is still running here. If its end were taken for the second video, a
    // false would show up in the cleared list.
    StartVideo();
    Pass(6);
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(AdsTest, AVideoThatCannotBeShownPaysOnlyWhenConfiguredTo)
{
    const auto record = [this](bool success) { answers.push_back(success); };
    ads.ShowAd(record);
    Configure(R"({"NoVideoErrors":true})");
    ads.ShowAd(record);
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(AdsTest, TheQuestionReturnsAfterNoAnswerAndOnThe99thStartAfterAGenericOne)
{
    ASSERT_TRUE(IsAskedAtStart());
    consent->OnNoAds();
    ASSERT_TRUE(IsAskedAtStart());
    consent->OnGenericAds();
    EXPECT_THAT(answers, ElementsAre(true, true));

    // Counts the start being tried: 98 quiet starts raise it from 1 to 99, and the 99th asks and
    // ends the loop. The limit of 200 ends the test if the question stays away.
    int starts = 1;
    while (starts < 200 && !IsAskedAtStart())
        ++starts;
    EXPECT_EQ(starts, 99);
}

TEST_F(AdsTest, OptionsFromAnotherDeviceOverrideTheLocalAnswer)
{
    Host.Settings->SetConsentTime("01/15/2027-08:00");
    EXPECT_FALSE(IsAskedAtStart());
    EXPECT_EQ(Stored().GetString("Consent"), "Tailored");

    // Clearing the time withdraws the tailored consent as well, so the stored answer falls to
    // NoAds and the question returns.
    Host.Settings->SetConsentTime(u""_s);
    EXPECT_TRUE(IsAskedAtStart());
    EXPECT_EQ(Stored().GetString("Consent"), "NoAds");
}

} // namespace
} // namespace wrenfall
