/*
 * Checks the account service behind the game: signing in and merging accounts, refusing requests
 * without proof, keeping saves, and serving campaigns, help pages and news. Some tests go through
 * the game's own client and read the account it holds afterwards; others post raw requests, which
 * lets them send bad credentials and look at the status code. The sign-in test mixes both,
 * starting from the account that the client was given.
 */
#include "backend/BackendTest.h"

#include "engine/data/Json.h"
#include "hub/KynManager.h"
#include "model/hub/KynErrorResponse.h"
#include "model/hub/KynLoginRequest.h"
#include "model/hub/KynOperationalRequest.h"
#include "model/shop/Catalogue.h"

#include <QImage>

namespace wrenfall {
namespace {

using namespace testing;

const QString GAME_ID = u"drel"_s;

class Hub : public BackendTest {
protected:
    static KynManager& Client() { return *KynManager::Instance; }
    // An account's own id and token are its proof, so a KynUser kept from an earlier answer can
    // sign in again later, even after its account was merged into another.
    static AuthenticationLoginMethod Device(const KynUser& user) { return {LoginMethod::KYN, user.id, user.authToken}; }
    static AuthenticationLoginMethod Profile(const char* id) { return {LoginMethod::FACEBOOK, ToText(id), u"token"_s}; }

    HttpResponse Post(const char* operation, const auto& request)
    {
        return Ask("POST", Format(u"/live/{0}", operation), ToJsonText(request).toUtf8(), Dictionary<QString>());
    }

    // Reads the account from the body without looking at the status, so it suits sign-ins that are
    // expected to succeed. Where a refusal is expected, call Post and check the code.
    KynUser Login(const std::vector<AuthenticationLoginMethod>& methods)
    {
        return FromJsonText<KynUser>(Post("auth", methods).Body);
    }
};

TEST_F(Hub, ASignInLeadsEveryDeviceToOneAccount)
{
    Settings.NewAccountVipPoints = 600;
    const QString player = PlayAs({});
    const KynUser first = *Client().KynUser;
    EXPECT_THAT(first.vip.value(), FieldsAre(600, 2, 500, 1000));
    EXPECT_EQ(Login({Device(first), Profile("ada")}).id, first.id);

    // A wrong token is no error here: the sign-in yields a new account without saves.
    const KynUser second = Login({{LoginMethod::KYN, first.id, u"wrong"_s}});
    EXPECT_NE(second.id, first.id);
    EXPECT_THAT(second.SavesOf(GAME_ID), IsEmpty());

    // The profile was tied to the first account above, so the second account is merged into it and
    // listed among its previous ones. The second account's old credentials then lead to the first.
    const KynUser merged = Login({Device(second), Profile("ada")});
    EXPECT_EQ(merged.id, first.id);
    EXPECT_EQ(merged.previousKynAccounts, QStringList{second.id});
    EXPECT_TRUE(merged.FindSavegame(GAME_ID, player));
    EXPECT_EQ(Login({Device(second)}).id, first.id);

    // Somebody else's sign-in on this device switches accounts, and takes nothing along.
    const KynUser other = Login({Profile("bo")});
    const KynUser switched = Login({Device(first), Profile("bo")});
    EXPECT_EQ(switched.id, other.id);
    EXPECT_THAT(switched.SavesOf(GAME_ID), IsEmpty());
}

TEST_F(Hub, WhatIsNotProvenIsRefused)
{
    const QString player = Prepare({});
    const KynUser user = Login({});
    const QStringList before = DatabaseDump();

    // Three methods go in and two errors come back, in the order of the methods that failed: the
    // one without a token and the one with an unknown provider. The valid profile does not rescue
    // the request, which is refused as a whole.
    const HttpResponse login =
        Post("auth",
             std::vector<AuthenticationLoginMethod>{Profile("ada"), {LoginMethod::PLAY_GAMES, u"id"_s}, {u"pigeon"_s}});
    EXPECT_EQ(login.Code, 401);
    EXPECT_THAT(FromJsonText<std::vector<KynErrorResponse>>(login.Body),
                ElementsAre(Field(&KynErrorResponse::errorCode, KynErrorCodes::AUTH_FAILED),
                            Field(&KynErrorResponse::errorCode, KynErrorCodes::UNKNOWN_AUTH_PROVIDER)));

    EXPECT_EQ(Post("addsavegame", KynAddGameRequest{{user.authToken, user.id}, player, u"guess"_s}).Code, 403);
    for (const char* operation : {"addsavegame", "updatesavegame", "deletesavegame", "campaigns", "delete"})
        EXPECT_EQ(Post(operation, KynOperationalRequest{u"guess"_s, user.id}).Code, 403) << operation;
    // With the right token, a save id that the account does not hold is answered with 200 and
    // changes nothing.
    EXPECT_EQ(Post("updatesavegame", KynUpdateGameRequest{{user.authToken, user.id}, u"0"_s}).Code, 200);
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both dumps on a failure.
    EXPECT_TRUE(DatabaseDump() == before);
}

TEST_F(Hub, SavesAreUpdatedAndRemovedAndTheAccountDeleted)
{
    PlayAs({});
    const QString account = Client().KynUser->id;
    Client().UpdateGame(UserId(), {{u"Gems"_s, u"5"_s}});
    // UpdateGame takes no callback, so the test gives the request time to be answered before it
    // reads the account.
    Pass(0.3);
    EXPECT_EQ(Client().KynUser->FindSavegame(GAME_ID, UserId())->meta.ValueOr(u"Gems"_s), u"5");
    Client().DeleteGame(UserId());
    Pass(0.3);
    EXPECT_THAT(Client().KynUser->SavesOf(GAME_ID), IsEmpty());

    ASSERT_TRUE(Call([](auto done) { Client().DeleteKynAccount(done); }));
    Replay();
    EXPECT_NE(Client().KynUser->id, account);
    EXPECT_TRUE(Client().KynUser->FindSavegame(GAME_ID, UserId())) << "the workshop on this device lives on";
}

TEST_F(Hub, ItsCampaignsNameRealProductsAndImages)
{
    Server.Configure([&](auto& settings) { settings = backend::BackendSettings(Settings); });
    PlayAs({});
    EXPECT_THAT(PremiumManager::CurrentPromotionType(), Ne(u""_s));
    EXPECT_TRUE(Meta().GetActiveEvent());
    for (const QString& deal : Server.Settings().Deals)
        EXPECT_THAT(Catalogue::Shipped().Entries.At(deal).PromotionType, Ne(u""_s));

    // Needs an active popup among the campaigns, as the search result is dereferenced at once. It
    // returns a copy, so the offer can still be compared after the restart has brought new
    // campaigns.
    const auto activeOffer = [&] {
        return *std::ranges::find_if(*Client().Campaigns, [&](const KynCampaign& campaign) {
                    return campaign.IsPopup() && campaign.IsActive(KynCampaign::Now(Clock));
                })->popupData;
    };
    const KynPopup offer = activeOffer();
    QStringList images = {offer.backgroundImage, offer.frameImage,  offer.timeLeftImage,
                          offer.iconPanelImage,  offer.buttonImage, Client().KynUser->crossPromotions.at(0).imageUrl};
    for (const KynCampaign& campaign : *Client().Campaigns) {
        if (campaign.IsNews())
            images << campaign.newsData->image;
    }
    // Image addresses begin with the server's own address, which is cut off because Ask takes a
    // path.
    for (const QString& image : images)
        EXPECT_FALSE(QImage::fromData(Ask("GET", image.mid(Server.Url().size())).Body).isNull()) << image.toStdString();

    ASSERT_TRUE(Buy(offer.bundleReference));
    Replay();
    EXPECT_NE(activeOffer().bundleReference, offer.bundleReference) << "the welcome gift is offered once";
}

TEST_F(Hub, TheHelpPageSpeaksEachLanguageOfTheGameAndEnglishForAnyOther)
{
    const std::pair<const char*, const char*> pages[]{
        {"german", "lang=\"de\""},
        {"russian", "lang=\"ru\""},
        {"italian", "lang=\"it\""},
        {"klingon", "lang=\"en\""},
    };
    for (const auto& [language, mark] : pages) {
        const QByteArray body = Ask("GET", u"/pages/faq/"_s + QString::fromUtf8(language) + u".html"_s, {}, {{}}).Body;
        EXPECT_TRUE(body.contains(mark)) << language;
    }
}

TEST_F(Hub, TheNewsAreDatedBeforeTheBackendsFirstDayAndKeepTheirDates)
{
    PlayAs({});
    const auto newsDates = [] {
        std::vector<qint64> dates;
        for (const KynCampaign& campaign : *Client().Campaigns) {
            if (campaign.IsNews())
                dates.push_back(campaign.startTime);
        }
        return dates;
    };
    const std::vector<qint64> dates = newsDates();
    ASSERT_EQ(dates.size(), 3u);
    // The clock counts milliseconds and the campaigns count seconds.
    const double now = static_cast<double>(Clock.NowMs()) / 1000;
    for (const qint64 date : dates)
        EXPECT_THAT(static_cast<double>(date), AllOf(Lt(now), Gt(now - 40 * DAY)));

    // Read anew from the same database, the news must not come back unread with a later date.
    Server.Configure([](auto&) {});
    // After 90 days, dates reckoned from the current day would have moved, so equal dates show
    // that they were kept.
    Replay(90 * DAY);
    EXPECT_EQ(newsDates(), dates);
}

} // namespace
} // namespace wrenfall
