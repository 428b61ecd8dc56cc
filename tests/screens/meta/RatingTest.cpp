/*
 * Checks when the rating prompt is offered and how its gift is paid out. The tests call the
 * handlers in the order a player would, and move the play clock by writing to it, while Pass lets
 * the context take note. A decline is remembered in the preferences, and a rating or feedback
 * turns the gift into gems and ends the prompt.
 */
#include "backend/game/Player.h"
#include "engine/io/Preferences.h"
#include "model/GameModel.h"
#include "screens/meta/MetaContext.h"
#include "screens/meta/rating/RatingContext.h"
#include "shell/Ingame.h"
#include "shop/PremiumManager.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

/// A player who holds the thank-you gift for a rating.
class RatingTest : public testing::Test, public TestGame {
protected:
    // The gem count of 5 is the base for the 15 expected later. Half a second passes here because
    // the tests use the prompt straight away.
    RatingTest()
    {
        player = PlayAs({.Level = 4, .Gems = 5});
        Pass(0.5);
    }

    static RatingContext& Rating() { return *Ingame::Instance->MetaContext->RatingContext; }
    // Returned by reference, so that a test can set the clock instead of playing for a day.
    static double& PlayTime() { return Ingame::Instance->CoreModel->Score.ElapsedSinceStartDay; }

    QString player;
};

TEST_F(RatingTest, EachDeclinePutsThePromptOffByADayOfPlayAndTheThirdEndsIt)
{
    ASSERT_TRUE(Rating().RatingAvailable);
    // A decline at 1000 seconds sets the next prompt to 1000 + 86400 = 87400. At 87399 it must
    // still be hidden, and at 87401 it is back after the first two declines. After the third it
    // stays away, although the time has passed.
    for (int decline = 1; decline <= 3; ++decline) {
        EXPECT_EQ(Rating().ShowNeverOption.value(), decline == 3);
        PlayTime() = 1000;
        Rating().OnOpenRatingPopup();
        Rating().OnDecline();
        EXPECT_FALSE(Ingame::Instance->MetaContext->RatingPopup);
        EXPECT_EQ(Preferences::Instance->GetInt(u"RatingDeclined"_s), decline);
        EXPECT_FLOAT_EQ(Preferences::Instance->GetFloat(u"ShowRatingAgain"_s), 87400);

        // Play moves the clock on meanwhile.
        PlayTime() = 87399;
        Pass(0.2);
        EXPECT_FALSE(Rating().RatingAvailable) << decline;
        PlayTime() = 87401;
        Pass(0.2);
        EXPECT_EQ(Rating().RatingAvailable.value(), decline < 3) << decline;
    }
}

TEST_F(RatingTest, AnyNumberOfStarsLeadsToTheStoreWhoseGiftComesASecondLater)
{
    Rating().OnOpenRatingPopup();
    Rating().OnStars(u"1"_s);
    Rating().OnConfirmStars();
    EXPECT_FALSE(Rating().ShowStars);
    EXPECT_TRUE(Rating().ShowStoreRating);

    Rating().OnStoreRating();
    // At 0.5 seconds the gift has not arrived, at 1.1 it has: 5 gems and 10 more. The item that
    // stood for it is then used up, so its count is 0.
    Pass(0.5);
    EXPECT_EQ(PremiumManager::CurrentPremiumCurrency(), 5);
    Pass(0.6);
    EXPECT_EQ(PremiumManager::CurrentPremiumCurrency(), 15);
    EXPECT_EQ(PremiumManager::GetInventoryCount(RatingContext::ITEM_NAME), 0);
    EXPECT_FALSE(Rating().RatingAvailable);
    EXPECT_FALSE(Ingame::Instance->MetaContext->RatingPopup);
    // The local count changes first; the server's record may take longer, so it is waited for.
    ASSERT_TRUE(PassUntil([this] { return Server.PlayerRecord(player).Inventory.PremiumCurrency == 15; }));
}

TEST_F(RatingTest, FeedbackGivesTheGiftAtOnceAndSaysThanks)
{
    Rating().OnOpenRatingPopup();
    Rating().OnFeedback(u"2"_s);
    Rating().OnSendFeedback();
    // No time passes before this check, unlike on the way through the store.
    EXPECT_EQ(PremiumManager::CurrentPremiumCurrency(), 15);
    EXPECT_TRUE(Ingame::Instance->MetaContext->TransactionPopup);
    EXPECT_FALSE(Rating().RatingAvailable);
}

} // namespace
} // namespace wrenfall
