/*
 * Checks what the hub overlay shows and does outside the saves: VIP ranks, news, links, promoted
 * games, sign-in rows, account deletion, social links and the support mail. Some tests build a
 * context directly from hand-made data to cover edge values; others act on the live overlay of the
 * fixture's player and look at popups, preferences and sent requests. The overlay has its own
 * PopupManager beside the main one in MarlMain, and several tests depend on which of the two a
 * popup lands on. Values that a context works out in Update need a call to it before they are
 * read.
 */
#include "HubFixture.h"
#include "engine/Engine.h"
#include "engine/binding/StringContext.h"
#include "engine/data/Json.h"
#include "engine/io/Preferences.h"
#include "hub/KynManager.h"
#include "loca/Localization.h"
#include "model/hub/KynCampaign.h"
#include "screens/hub/SocialLinkContext.h"
#include "screens/hub/games/KynGameContext.h"
#include "screens/hub/games/KynGamesContext.h"
#include "screens/hub/news/CallToActionContext.h"
#include "screens/hub/news/KynNewsCollectionContext.h"
#include "screens/hub/news/KynNewsContext.h"
#include "screens/hub/signin/AuthContext.h"
#include "screens/hub/signin/KynAuthsContext.h"
#include "screens/hub/vip/KynRewardContext.h"
#include "screens/hub/vip/KynVIPContext.h"
#include "screens/hub/web/CrossPromoContext.h"
#include "shell/MarlMain.h"
#include "shop/PremiumManager.h"

namespace wrenfall {
namespace {

using HubScreens = HubFixture;

KynUser UserWithVip(int rank, int points, int currentRank, int nextRank)
{
    KynUser user;
    // The braces take points before rank, the other way round from this function's parameters. All
    // four are ints, so the compiler would not notice a swap. The last two are the points at which
    // the current and the next rank begin.
    user.vip = KynVIP{points, rank, currentRank, nextRank};
    return user;
}

TEST_F(HubScreens, TheVipTabFollowsTheRank)
{
    struct Case {
        int Rank, Points, CurrentRank, NextRank;
        double Progress;
        QString Reached, Next;
        int Unlocked;
    };
    const QString bronze = u"VIP/VIP_Icon_Rank_1_Bronze_512"_s;
    const QString silver = u"VIP/VIP_Icon_Rank_2_Silver_512"_s;
    const QString gold = u"VIP/VIP_Icon_Rank_3_Gold_512"_s;
    const QString platinum = u"VIP/VIP_Icon_Rank_4_Platinum_512"_s;
    // Progress is the share of the way between two ranks: (750 - 500) / (1000 - 500) = 0.5. A next
    // rank of -1 means there is none, which hides it and fills the bar. In the last case both
    // limits are 1000, so the span is zero and the bar must be full instead of dividing by it; the
    // next rank still shows, as only -1 hides it.
    for (const Case& c :
         {Case{0, 40, 0, 100, 0.4, u""_s, bronze, 0}, Case{2, 750, 500, 1000, 0.5, silver, gold, 2},
          Case{4, 6000, 5000, -1, 1, platinum, platinum, 4}, Case{3, 1000, 1000, 1000, 1, gold, platinum, 3}}) {
        SCOPED_TRACE(c.Rank);
        const KynVIPContext vip(UserWithVip(c.Rank, c.Points, c.CurrentRank, c.NextRank), Overlay());
        EXPECT_DOUBLE_EQ(vip.LevelProgress.value(), c.Progress);
        EXPECT_EQ(vip.NextDisplayed.value(), c.NextRank != -1);
        EXPECT_EQ(vip.ShowFirstIcon.value(), c.Rank > 0);
        EXPECT_EQ(vip.LastImage.value(), c.Reached);
        EXPECT_EQ(vip.NextImage.value(), c.Next);
        ASSERT_EQ(vip.Rewards.Count(), 4);
        for (const KynRewardContext* rank : vip.Rewards)
            EXPECT_EQ(rank->Unlocked.value(), rank->Rank <= c.Unlocked);
        EXPECT_EQ(vip.Rewards[3]->Rewards.Count(), 1);
        // Indexes start at 0 and the names at 1, so [2] and [1] are rank 3 and its second benefit.
        EXPECT_EQ(vip.Rewards[2]->Rewards[1]->Value.value(), u"KynRank3Benefit2"_s);
    }
}

TEST_F(HubScreens, ARankOpensItsBenefitsOnTheOverlaysOwnPopups)
{
    Overlay().VipOverview->Rewards[1]->OnOpenReward();
    EXPECT_TRUE(Popups().IsTopPopup(KynContext::VIP_REWARD_POPUP));
    EXPECT_EQ(Popups().Target(KynContext::VIP_REWARD_POPUP)->Content.value(), Overlay().VipOverview->Rewards[1]);
    Overlay().VipOverview->OpenVipInstructions();
    EXPECT_TRUE(Popups().IsTopPopup(KynContext::VIP_INSTRUCTIONS_POPUP));
    // The main popups stay empty: a benefit opened there would not be on the overlay's own stack.
    EXPECT_TRUE(MarlMain::Instance->PopupManager.IsStackEmpty());
}

TEST_F(HubScreens, TheVipButtonsOpenTheVipTabOnlyWhileTheHubIsThere)
{
    MetaContext& meta = *Ingame::Instance->MetaContext;
    PopupManager& main = MarlMain::Instance->PopupManager;
    KynManager::Instance->KynIsReady = false;
    PremiumManager::OpenVIPOverlay();
    // Without the hub the player gets a message through the meta context, and no popup is put on
    // the stack.
    EXPECT_TRUE(main.IsStackEmpty());
    EXPECT_TRUE(meta.TransactionPopup.value());
    EXPECT_EQ(meta.TransactionMessage.value(), Phrase(u"KynNotAvailableText"_s));
    // Closed here so that the last check of the test speaks for the second call alone.
    meta.OnCloseFail();

    KynManager::Instance->KynIsReady = true;
    PremiumManager::OpenVIPOverlay();
    EXPECT_TRUE(main.IsTopPopup(KynContext::POPUP));
    EXPECT_TRUE(Overlay().VipDisplayed.value());
    EXPECT_FALSE(meta.TransactionPopup.value());
}

KynCampaign News(const QString& id, qint64 start, std::vector<KynCta> links = {})
{
    KynCampaign campaign;
    campaign.campaignid = id;
    campaign.campaignType = u"News"_s;
    campaign.startTime = start;
    // The campaign ends one second after it starts, so news dated in the past are already over
    // when a test reads them. They are listed nonetheless: being over does not remove a news.
    campaign.endTime = start + 1;
    campaign.newsData = KynNews{.title = id, .text = u"text"_s, .image = u""_s, .callToActions = std::move(links)};
    return campaign;
}

TEST_F(HubScreens, NewsCountAsUnreadWhenTheyBeganAfterTheLastLook)
{
    const qint64 now = KynCampaign::Now(Engine::Instance->Clock);
    const std::vector campaigns{News(u"read"_s, now - 100), News(u"new"_s, now - 99), News(u"later"_s, now + 60),
                                News(u"undated"_s, 0)};
    Preferences::Instance->DeleteKey(KynNews::VESSAHUB_NEWS_TIME_READ);
    // The two dated news of the past count. The one in the future is not listed yet, and a start
    // of 0 is not later than a look that never took place.
    EXPECT_EQ(KynNewsCollectionContext(campaigns, Overlay()).NewsUnread.value(), 2) << "never opened";

    // The last look falls exactly on the start of the first news. Only a later start counts as
    // unread, so now - 100 is read and now - 99 is the single new one.
    Preferences::Instance->SetString(KynNews::VESSAHUB_NEWS_TIME_READ, ToText(now - 100));
    const KynNewsCollectionContext news(campaigns, Overlay());
    ASSERT_EQ(news.News.Count(), 3) << "a news of the future waits";
    EXPECT_EQ(news.NewsUnread.value(), 1);
    EXPECT_TRUE(news.DisplayNotification.value());
    // The undated news comes last, and its start of 0 gives an empty text instead of a date.
    EXPECT_EQ(news.News[2]->ReleaseDate.value(), u""_s);
    EXPECT_FALSE(news.News[0]->ReleaseDate.value().isEmpty());
}

TEST_F(HubScreens, OpeningTheNewsReportsThemShownOnce)
{
    ASSERT_TRUE(Overlay().News);
    const int listed = Overlay().News->News.Count();
    ASSERT_GT(Overlay().News->NewsUnread.value(), 0);
    const auto reports = [this] {
        return std::ranges::count_if(Http.Sent(u"trackevent"_s),
                                     [](const HttpRequest& request) { return request.Body.contains("news_shown"); });
    };

    Overlay().OpenNews();
    // No time passes between opening and this check, so both sides read the same second.
    EXPECT_EQ(Preferences::Instance->GetString(KynNews::VESSAHUB_NEWS_TIME_READ),
              ToText(KynCampaign::Now(Engine::Instance->Clock)));
    // Leaving the tab and coming back must not report the news a second time.
    Overlay().OpenVip();
    Overlay().OpenNews();
    Pass(1);
    EXPECT_EQ(reports(), 1);
    EXPECT_EQ(Overlay().News->NewsUnread.value(), 0);
    EXPECT_TRUE(Overlay().NewsDisplayed.value() && !Overlay().VipDisplayed.value());

    // A collection built anew finds the same news, all read: the state comes from the stored time
    // and not from the old object.
    const KynNewsCollectionContext again(*KynManager::Instance->Campaigns, Overlay());
    EXPECT_EQ(again.News.Count(), listed);
    EXPECT_EQ(again.NewsUnread.value(), 0);
}

TEST_F(HubScreens, ALinkFillsInThePlayerAndOpensInTheGameOnlyInItsOwnScheme)
{
    std::vector<QString> opened;
    // Declared after the list its handler writes to, so it is destroyed before that list.
    const Subscription urls = Engine::Instance->UrlOpened.Subscribe([&](const QString& url) { opened.push_back(url); });
    const KynCampaign campaign =
        News(u"n1"_s, 1,
             {{u"Go"_s, u"https://example.org/?u=[USER_ID]&o=[OW_ID]"_s}, {u"In"_s, u"webview://example.org/page"_s}});
    KynNewsContext news(campaign, Overlay());
    ASSERT_EQ(news.Ctas.Count(), 2);

    news.Ctas[0]->OnClick();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], u"https://example.org/?u="_s + PlayerId + u"&o=wrenfall"_s);

    news.Ctas[1]->OnClick();
    EXPECT_EQ(opened.size(), 1u);
    // The webview scheme leads to a page inside the game, with https put in its place; the count
    // of opened links stays at one.
    const PopupTarget& page = *MarlMain::Instance->PopupManager.Target(CrossPromoContext::POPUP);
    ASSERT_TRUE(page.IsOpen);
    EXPECT_EQ(qobject_cast<CrossPromoContext*>(page.Content.value())->TargetURL.value(), u"https://example.org/page"_s);
    Pass(1);
    const auto clicks = std::ranges::count_if(Http.Sent(u"trackevent"_s), [](const HttpRequest& request) {
        return request.Body.contains("news_clicked") && request.Body.contains("n1");
    });
    // The link opened in the game is reported just like the one that left it.
    EXPECT_EQ(clicks, 2);
}

TEST_F(HubScreens, AMissingListCountsAsEmpty)
{
    // Both a null list and an empty object have to read as no entries.
    const auto user = FromJsonText<KynUser>(QByteArray(R"({"id":"h1","crossPromotions":null,"gameUsers":{}})"));
    EXPECT_EQ(KynGamesContext(user).Games.Count(), 0);
    EXPECT_EQ(KynSavesContext(std::make_shared<KynUser>(user), Overlay()).Saves.Count(), 0);

    const auto campaign = FromJsonText<KynCampaign>(QByteArray(
        R"({"campaignid":"c","campaignType":"News","startTime":1,"newsData":{"title":"t","callToActions":null}})"));
    EXPECT_EQ(KynNewsContext(campaign, Overlay()).Ctas.Count(), 0);
}

TEST_F(HubScreens, AGameShowsItsTextsInTheLanguageOrEnglishAndOnlyTheButtonsItHas)
{
    KynCrossPromoGameDefinition game;
    game.title = {{u"German"_s, u"Gezeiten"_s}, {u"English"_s, u"Tides"_s}};
    game.videoUrl = {{u"ios"_s, u"https://example.org/v"_s}};
    game.storeUrl = u"https://example.org/store"_s;
    const KynGameContext card(game);
    EXPECT_EQ(card.Title.value(), u"Tides"_s);
    EXPECT_EQ(card.Description.value(), u""_s);
    // The only video is for ios, while the tests run as android, so the card offers none. An entry
    // for another platform is no fallback, unlike English for a text.
    EXPECT_FALSE(card.VideoAvailable.value() || card.PlayableAvailable.value());
    EXPECT_TRUE(card.StoreAvailable.value());
    EXPECT_EQ(KynGameContext::InLanguage(game.title, u"German"_s), u"Gezeiten"_s);

    // The page shows the video that the card offers, and none that is meant for another platform.
    PopupManager popups;
    EXPECT_EQ(CrossPromoContext(popups, &game, true, false).TargetURL.value(), u""_s);
    game.videoUrl = {{u"ios"_s, u"https://example.org/v"_s}, {u"android"_s, u"https://example.org/a"_s}};
    EXPECT_EQ(KynGameContext(game).VideoUrl.value(), u"https://example.org/a"_s);
    EXPECT_EQ(CrossPromoContext(popups, &game, true, false).TargetURL.value(), u"https://example.org/a"_s);
}

TEST_F(HubScreens, TheFacebookRowComesOnceAndAfterTwelveLooksEvenWhenSwitchedOff)
{
    Settings.RemoteConstants = {{u"DisableFacebookAuthAndroid"_s, u"true"_s}};
    Restart();
    PassUntilRunning();
    // Overlay() goes through the running Ingame, so the reference is taken after the restart.
    KynContext& overlay = Overlay();
    ASSERT_TRUE(overlay.AuthDisplayed.value());
    EXPECT_EQ(overlay.AuthOverview->AuthProviders.Count(), 0);
    // Eleven openings leave the row out and the twelfth brings it in despite the switch. The
    // thirteenth shows that it is not added again.
    for (int opening = 1; opening <= 11; ++opening)
        overlay.OpenAuth();
    EXPECT_EQ(overlay.AuthOverview->AuthProviders.Count(), 0);
    overlay.OpenAuth();
    overlay.OpenAuth();
    ASSERT_EQ(overlay.AuthOverview->AuthProviders.Count(), 1);
    EXPECT_EQ(overlay.AuthOverview->AuthProviders[0]->AuthMethod.value(), AuthProviderKey::FACEBOOK);
}

TEST_F(HubScreens, TheAccountIsDeletedOnlyForTheExactWord)
{
    // Wrong case, a space before and a space after: the word is neither trimmed nor folded to one
    // case.
    for (const QString& typed : {u"delete"_s, u" DELETE"_s, u"DELETE "_s}) {
        Overlay().DeletionConfirmation = typed;
        Overlay().Update(0);
        EXPECT_FALSE(Overlay().CanDelete.value()) << typed.toStdString();
    }
    Overlay().OnOpenDeleteKynUser();
    // Called directly, past the disabled button, the handler still has to send nothing.
    Overlay().OnDeleteKynUser();
    Pass(1);
    EXPECT_TRUE(Http.Sent(u"/live/delete"_s).empty());

    Overlay().DeletionConfirmation = u"DELETE"_s;
    Overlay().Update(0);
    ASSERT_TRUE(Overlay().CanDelete.value());
    Http.On(u"/live/delete"_s, 500, "");
    Overlay().OnDeleteKynUser();
    Pass(1);
    EXPECT_EQ(Message(), u"KynError"_s);
    // After a failure the dialog stays open, and the word need not be typed again for the next
    // try.
    EXPECT_TRUE(Popups().Target(KynContext::ACCOUNT_DELETION_POPUP)->IsOpen);

    Http.Forget(u"/live/delete"_s);
    Overlay().OnDeleteKynUser();
    Pass(1);
    // The error message was not closed in between, so this title also shows that the new message
    // took its place.
    EXPECT_EQ(Message(), u"KynAccountDeletionConfirmedTitle"_s);
    EXPECT_FALSE(Popups().Target(KynContext::ACCOUNT_DELETION_POPUP)->IsOpen);
}

TEST_F(HubScreens, TheOverlayListsTheHubsSocialLinksInTheirOrderAndOpensThem)
{
    const auto& socials = Overlay().Socials;
    ASSERT_EQ(socials.Count(), 5);
    QStringList methods;
    for (int index = 0; index < socials.Count(); ++index)
        methods << socials[index]->Method.value();
    EXPECT_EQ(methods, (QStringList{u"Discord"_s, u"Reddit"_s, u"Facebook"_s, u"Twitter"_s, u"Instagram"_s}));
    EXPECT_EQ(socials[0]->Icon.value(), u"Social/Discord"_s);

    QStringList opened;
    const Subscription urls = Engine::Instance->UrlOpened.Subscribe([&](const QString& url) { opened << url; });
    socials[1]->OnClick();
    EXPECT_EQ(opened, QStringList{u"https://example.org/hub/forum"_s}) << "the hub's own links, not the game's";
}

TEST_F(HubScreens, TheSupportMailEndsWithTheHubAccount)
{
    // The text goes into a mail link, so it is percent-encoded: a space becomes %20, a <br>
    // becomes the line break %0A, and the colon %3A. Hyphens need no encoding, which is why the
    // rule of 48 stands as it is.
    EXPECT_EQ(KynSupportBody(u"one two<br>three"_s, u"h1"_s),
              u"one%20two%0Athree%0A"_s + QString(48, u'-') + u"%0AKynUserId%3A%20h1%0A"_s);
}

} // namespace
} // namespace wrenfall
