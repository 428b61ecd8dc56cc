/*
 * Builds offer campaigns by hand and checks which one the offer popup takes, when it is ready to
 * be shown and what collecting it does. Offer fills in what a test leaves out; Make turns
 * campaigns into a popup context, runs one frame for the preparation and records the reported load
 * results in answers. Pictures and downloads can need longer, which tests allow for with Pass or
 * PassUntil.
 */
#include "engine/Engine.h"
#include "hub/PlatformManager.h"
#include "loca/Localization.h"
#include "model/records/TransactionDefinition.h"
#include "screens/meta/MetaContext.h"
#include "screens/shop/promo/KynPopupContext.h"
#include "screens/shop/promo/KynPopupItemContext.h"
#include "shop/PremiumManager.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

/// Offers of the hub, made up on the spot around the running game.
class KynPopupTest : public testing::Test, public TestGame {
protected:
    KynPopupTest() { Play(); }

    static qint64 Now() { return KynCampaign::Now(Engine::Instance->Clock); }

    // Gives a campaign that began 60 seconds ago and ends the given number of seconds from now.
    // The three shipped pictures are filled in only if the test names neither a web address nor a
    // background, and the bundle only if it is null, so the defaults do not cover up a part that a
    // test sets itself.
    static KynCampaign Offer(const QString& title, KynPopup popup = {}, qint64 end = 3600)
    {
        popup.title = title;
        if (popup.promoURL.isEmpty() && popup.backgroundImage.isNull()) {
            popup.backgroundImage = u"local:Sprites/Premium"_s;
            popup.timeLeftImage = u"local:Sprites/Clock"_s;
            popup.buttonImage = u"local:Sprites/Gem"_s;
        }
        if (popup.bundleReference.isNull())
            popup.bundleReference = u"WelcomeGift"_s;
        KynCampaign campaign{.campaignHashId = title + u"-hash"_s,
                             .campaignid = title,
                             .startTime = Now() - 60,
                             .endTime = Now() + end,
                             .campaignType = u"Popup"_s};
        campaign.popupData = popup;
        return campaign;
    }

    // The load hook writes into this fixture, so the popup must be gone before the fixture is; the
    // tests hold it in a local variable.
    std::unique_ptr<KynPopupContext> Make(std::vector<KynCampaign> campaigns)
    {
        auto made = std::make_unique<KynPopupContext>(
            GameContext(), std::move(campaigns),
            KynPopupContext::Hooks{.GetResourceDefinition = &MetaContext::GetResourceDefinition,
                                   .KynPopupLoaded = [this](bool loaded) { answers.push_back(loaded); }});
        Frame();
        return made;
    }

    // Grows with the load results of each popup that Make builds, until a test clears it.
    std::vector<bool> answers;
};

// A single answer for two campaigns means that the first was passed over, not loaded and then
// replaced. The language is switched while the same popup is alive, so its button text must follow
// without a rebuild.
TEST_F(KynPopupTest, OfSeveralRunningOffersOnlyTheLastIsPreparedAndItsItemsAreListed)
{
    const auto popup = Make({Offer(u"First"_s), Offer(u"Second"_s)});
    EXPECT_EQ(popup->Title.value(), u"Second"_s);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(popup->IsReadyToPopup());

    QStringList items;
    for (const KynPopupItemContext* item : popup->Bundle)
        items << Format(u"{0} {1}", item->Amount.value(), item->Image.value());
    EXPECT_EQ(items.size(), 3);
    EXPECT_THAT(items.last().toStdString(), testing::StartsWith("20 Premium"));
    EXPECT_EQ(popup->ButtonText.value(), Phrase(u"Free"_s));
    EXPECT_FALSE(popup->IsVipPointsActive);

    Localization::Instance->SetLanguage(u"German"_s);
    EXPECT_EQ(popup->ButtonText.value(), u"Gratis"_s) << "the button's word in the language switched to";
}

// An end of 0 seconds puts endTime at the present moment. The static check still counts that as
// running, while the popup declines the offer and stays empty, so the one answer cannot stand in
// for the other.
TEST_F(KynPopupTest, AnOfferThatEndsNowCountsAsRunningAndIsNotTaken)
{
    const KynCampaign ending = Offer(u"Ending"_s, {}, 0);
    EXPECT_TRUE(KynPopupContext::IsPopupCampaignActive({ending}));
    const auto popup = Make({ending});
    EXPECT_TRUE(popup->Title.value().isEmpty());
    EXPECT_FALSE(popup->IsReadyToPopup());
}

// [AD_ID] becomes the advertising id, or 0000 if that is empty, and [OW_ID] becomes wrenfall. The
// file and javascript addresses must leave WebViewUrl empty and the popup unready.
TEST_F(KynPopupTest, AWebOfferOpensOnlyWebPagesAndFillsItsPlaceholders)
{
    const QString adId = PlatformManager::Instance->AdvertisingId();
    const auto web = Make({Offer(u"Web"_s, {.promoURL = u"https://example.org/?ad=[AD_ID]&ow=[OW_ID]"_s})});
    EXPECT_TRUE(web->IsWebsiteActive);
    EXPECT_EQ(web->WebViewUrl.value(),
              Format(u"https://example.org/?ad={0}&ow=wrenfall", adId.isEmpty() ? u"0000"_s : adId));
    EXPECT_TRUE(web->IsReadyToPopup());

    for (const QString& address : {u"file:///etc/passwd"_s, u"javascript:alert(1)"_s}) {
        answers.clear();
        const auto other = Make({Offer(u"Other"_s, {.promoURL = address})});
        EXPECT_FALSE(other->IsWebsiteActive) << address.toStdString();
        EXPECT_TRUE(other->WebViewUrl.value().isEmpty());
        EXPECT_FALSE(other->IsReadyToPopup());
    }
}

// A missing picture, a path that leads upwards and an ftp address must all end in IsError, not in
// a popup without its background.
TEST_F(KynPopupTest, ARequiredPictureThatIsNotShippedFailsTheOffer)
{
    for (const QString& background : {u"local:Sprites/Nothing"_s, u"local:../../etc/passwd"_s, u"ftp://x/y.png"_s}) {
        answers.clear();
        const auto popup = Make({Offer(u"Broken"_s, {.backgroundImage = background})});
        Pass(0.5);
        EXPECT_TRUE(popup->IsError()) << background.toStdString();
        EXPECT_FALSE(popup->IsReadyToPopup());
    }
}

// The frame comes from the test server, so right after Make the popup is not yet ready; it must
// become so within five seconds, with the frame active.
TEST_F(KynPopupTest, TheFrameShowsOnceItsDownloadHasEnded)
{
    const QString address = Server.Url() + u"/images/OfferFrame.png"_s;
    const auto popup = Make({Offer(u"Framed"_s, {.frameImage = address})});
    EXPECT_FALSE(popup->IsReadyToPopup());
    ASSERT_TRUE(PassUntil([&] { return popup->IsReadyToPopup(); }, 5));
    EXPECT_TRUE(popup->IsFrameActive);
}

// Without a buy of the game's own, the offer weighs its gem price against the player's gems, as its button does.
TEST_F(KynPopupTest, WithoutABuyOfItsOwnAGemPriceIsPaidFromThePlayersGemsOrSentToTheShop)
{
    // The offer costs 25 gems. With 22 it is not affordable, and Collect asks the shop for the
    // whole price of 25, not for the missing 3, and leaves the gems alone. With 100 it pays, and
    // 75 remain.
    for (const int gems : {22, 100}) {
        PlayAs({.Gems = gems});
        std::optional<int> shopAskedFor;
        bool collected = false;
        // Built without Make because other hooks are needed. They capture the two locals by
        // reference, which holds because the popup is declared after them and so destroyed first.
        const auto popup = std::make_unique<KynPopupContext>(
            GameContext(), std::vector{Offer(u"Caravan"_s, {.bundleReference = u"CaravanOffer"_s})},
            KynPopupContext::Hooks{.GetResourceDefinition = &MetaContext::GetResourceDefinition,
                                   .ShowShop = [&](int price) { shopAskedFor = price; },
                                   .Collected = [&](const QString&) { collected = true; }});
        ASSERT_TRUE(PassUntil([&] { return popup->IsReadyToPopup(); }, 5));
        popup->OpenKynPopup();
        EXPECT_EQ(popup->Affordable.value(), gems >= 25) << gems;

        popup->Collect();
        if (gems < 25) {
            EXPECT_EQ(shopAskedFor, 25);
            EXPECT_EQ(PremiumManager::CurrentPremiumCurrency(), gems);
        } else {
            EXPECT_FALSE(shopAskedFor) << "the gems suffice";
            EXPECT_TRUE(PassUntil([&] { return collected; }, 5));
            EXPECT_EQ(PremiumManager::CurrentPremiumCurrency(), gems - 25);
        }
    }
}

// The reference leads to no items, so there is nothing to list or collect: the popup counts as
// failed and its button stays off.
TEST_F(KynPopupTest, AProductWithoutItemsHasNoBundleAndNoButton)
{
    const auto popup = Make({Offer(u"Empty"_s, {.bundleReference = u"NoSuchProduct"_s})});
    EXPECT_TRUE(popup->IsError());
    EXPECT_FALSE(popup->IsButtonActive);
}

} // namespace
} // namespace wrenfall
