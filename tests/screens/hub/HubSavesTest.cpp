/*
 * Drives the hub's list of saves against canned server answers: saving, loading another save,
 * starting a new game and removing a save from the account. The fixture signs in a player and
 * waits until that player's save is listed; the tests then call the handlers of the card or the
 * overlay, let time pass and read the title of the message. A 500 on SERVER_SAVE plays a server
 * that does not take the save, and Http.Forget ends that. A registered player's save has to reach
 * the server before another one takes its place.
 */
#include "HubFixture.h"
#include "hub/KynManager.h"
#include "loca/Localization.h"
#include "model/hub/KynUser.h"
#include "save/BaseStorage.h"
#include "screens/hub/saves/KynSaveMetaContext.h"
#include "shell/MarlMain.h"

namespace wrenfall {
namespace {

using HubSaves = HubFixture;

const QString SERVER_SAVE = u"/mobile/save"_s;

TEST_F(HubSaves, ThisDevicesSaveIsListedWithItsSummaryAndLoadingItChangesNothing)
{
    ASSERT_EQ(Saves().Count(), 1);
    Saves()[0]->OnSave();
    PassUntil([] { return !Message().isNull(); }, 10);
    KynSaveContext& save = *Saves()[0];
    EXPECT_TRUE(save.IsCurrentSavegame);
    EXPECT_FALSE(save.SaveTime.value().isEmpty());
    ASSERT_EQ(save.Meta.Count(), 2);
    EXPECT_EQ(save.Meta[0]->Key.value(), u"Gems"_s);

    // Counted after the save above has reported its result, so that a further request can only
    // come from OnLoad.
    const std::size_t saves = Http.Sent(SERVER_SAVE).size();
    save.OnLoad();
    Pass(1);
    EXPECT_EQ(Platform().UserId(), PlayerId);
    EXPECT_EQ(Http.Sent(SERVER_SAVE).size(), saves);
}

TEST_F(HubSaves, ASummaryWrittenInOneLanguageIsShownInTheLanguageOfNow)
{
    Localization::Instance->SetLanguage(u"Russian"_s);
    Saves()[0]->OnSave();
    PassUntil([] { return !Message().isNull(); }, 10);
    ASSERT_EQ(Saves()[0]->Meta[0]->Key.value(), Phrase(MarlMain::PREMIUM_LABEL));
    // The summary as the hub account keeps it.
    QString russianDate;
    // The summary is keyed by the label in the language it was written in, so this search has to
    // run before the switch to German: Phrase would then give the German label and find nothing.
    // The id check picks this player's save among those of the account.
    for (const std::vector<KynGame>& saves : KynManager::Instance->KynUser->gameUsers.Values()) {
        for (const KynGame& save : saves) {
            if (const QString* value = save.meta.Find(Phrase(MarlMain::LAST_PLAYED_LABEL));
                value && save.id == PlayerId)
                russianDate = *value;
        }
    }

    const std::optional<qint64> moment = KynUser::ReadFullDateAndTime(russianDate, QLocale(u"ru"_s));
    ASSERT_TRUE(moment) << russianDate.toStdString();

    // The card on show under the switch, and the list made anew for the account.
    Localization::Instance->SetLanguage(u"German"_s);
    for (const bool listedAnew : {false, true}) {
        if (listedAnew)
            Overlay().SaveGames->UpdateUser(KynManager::Instance->KynUser);
        // Looked up in each round, because UpdateUser has made the list anew by the second one.
        const KynSaveContext& save = *Saves()[0];
        ASSERT_EQ(save.Meta.Count(), 2);
        EXPECT_EQ(save.Meta[0]->Key.value(), u"Edelsteine"_s) << listedAnew;
        EXPECT_EQ(save.Meta[1]->Key.value(), Phrase(MarlMain::LAST_PLAYED_LABEL));
        // In the one form of the card's own time: "30.12.26 09:06", with neither weekday nor seconds.
        EXPECT_EQ(save.Meta[1]->Value.value(), KynSaveContext::FormatSaveTime(QString::number(*moment)));
        EXPECT_NE(save.Meta[1]->Value.value(), KynUser::FullDateAndTime(*moment, QLocale(u"de"_s)));
        EXPECT_NE(save.Meta[1]->Value.value(), russianDate);
    }
}

TEST_F(HubSaves, SavingReportsWhetherTheServerTookTheSave)
{
    Saves()[0]->OnSave();
    // Checked before any time passes: the flag goes up within OnSave itself and is down again by
    // the time the message shows.
    EXPECT_TRUE(Overlay().SaveInProgress.value());
    PassUntil([] { return !Message().isNull(); }, 10);
    EXPECT_EQ(Message(), u"KynSaveResultHeaderSuccess"_s);
    EXPECT_FALSE(Overlay().SaveInProgress);
    // Message() gives a title for as long as the popup is open. Left open, the success message
    // would end the next wait at once and be read as the result of the second save.
    Popups().CloseAllPopups();

    Http.On(SERVER_SAVE, 500, "broken");
    Saves()[0]->OnSave();
    PassUntil([] { return !Message().isNull(); }, 10);
    EXPECT_EQ(Message(), u"KynSaveResultHeaderFail"_s);
}

TEST_F(HubSaves, AnotherSaveIsPlayedOnlyOnceTheServerHoldsThisOne)
{
    UseDevice(u"second"_s);
    const QString otherId = PlayAs({.Level = 2});
    // Read while the second device is in use, since Platform() speaks for the current player. The
    // id and token together let the first player's account list this save.
    const QString otherToken = Platform().GameAuthToken();
    UseDevice(u"first"_s);
    Play();
    KynManager::Instance->AddGame(otherId, otherToken, std::nullopt, {});
    ASSERT_TRUE(PassUntil([] { return Saves().Count() == 2; }, 10));
    const auto other = [] { return Saves().Find([](const KynSaveContext& save) { return !save.IsCurrentSavegame; }); };
    ASSERT_EQ(other()->Id(), otherId);

    Http.On(SERVER_SAVE, 500, "broken");
    other()->OnLoad();
    PassUntil([] { return !Message().isNull(); }, 10);
    EXPECT_EQ(Message(), u"KynSaveResultHeaderFail"_s);
    EXPECT_EQ(Platform().UserId(), PlayerId);
    EXPECT_TRUE(BaseStorage::Instance->LocalStorage.CoreGame) << "the local save stays";

    Http.Forget(SERVER_SAVE);
    Popups().CloseAllPopups();
    PassUntilSaved();
    other()->OnLoad();
    // Waits up to a second for a message that must not come, so running out of time is the good
    // outcome here. If one does come, its title is printed with the failure.
    PassUntil([] { return !Message().isNull(); }, 1);
    EXPECT_TRUE(Message().isNull()) << Message().toStdString();
    PassUntilRunning();
    EXPECT_EQ(Platform().UserId(), otherId);
    EXPECT_TRUE(MarlMain::Instance->PopupManager.IsStackEmpty());
}

TEST_F(HubSaves, ANewGameStartsOnlyOnceTheServerHoldsThisOne)
{
    // Opened on the main popups, apart from the overlay's own, so that the last check of this test
    // sees it closed by the new game.
    MarlMain::Instance->PopupManager.OpenPopup(KynContext::POPUP, &Overlay());
    Overlay().OnNewSavegame();
    Answer(false);
    EXPECT_EQ(Platform().UserId(), PlayerId);

    Http.On(SERVER_SAVE, 500, "broken");
    Overlay().OnNewSavegame();
    Answer(true);
    PassUntil([] { return !Message().isNull(); }, 10);
    EXPECT_EQ(Message(), u"KynSaveResultHeaderFail"_s);
    EXPECT_FALSE(Platform().IsGuest());
    EXPECT_EQ(Platform().UserId(), PlayerId);
    EXPECT_TRUE(BaseStorage::Instance->LocalStorage.CoreGame) << "the local save stays";

    Http.Forget(SERVER_SAVE);
    Popups().CloseAllPopups();
    PassUntilSaved();
    // The refused attempts were sent too and are already in this count, so the comparison below
    // needs a request made for the new game.
    const std::size_t saves = Http.Sent(SERVER_SAVE).size();
    Overlay().OnNewSavegame();
    Answer(true);
    PassUntilRunning();
    EXPECT_GT(Http.Sent(SERVER_SAVE).size(), saves);
    EXPECT_TRUE(Platform().IsGuest());
    EXPECT_NE(Platform().UserId(), PlayerId);
    EXPECT_FALSE(MarlMain::Instance->PopupManager.Target(KynContext::POPUP)->IsOpen);
}

TEST_F(HubSaves, AGuestHasNoServerCopyToWaitForAndGoesOnToTheAccountsSave)
{
    const QString registeredToken = Platform().GameAuthToken();
    UseDevice(u"second"_s);
    Play();
    ASSERT_TRUE(Platform().IsGuest());
    // The refusal stays in place to the end of the test. The load below succeeds all the same,
    // which shows that a guest's switch does not hang on this request.
    Http.On(SERVER_SAVE, 500, "broken");
    KynManager::Instance->AddGame(PlayerId, registeredToken, std::nullopt, {});
    ASSERT_TRUE(PassUntil([] { return Saves().Count() == 1; }, 10));
    ASSERT_FALSE(Saves()[0]->IsCurrentSavegame);

    Saves()[0]->OnLoad();
    PassUntil([] { return !Message().isNull(); }, 1);
    EXPECT_TRUE(Message().isNull()) << Message().toStdString();
    PassUntilRunning();
    EXPECT_EQ(Platform().UserId(), PlayerId);
}

TEST_F(HubSaves, ASaveLeavesTheAccountOnlyWhenConfirmedAndAFailureIsShown)
{
    Saves()[0]->OnDelete();
    Answer(false);
    EXPECT_EQ(Saves().Count(), 1);
    EXPECT_TRUE(Http.Sent(u"deletesavegame"_s).empty());

    Http.On(u"/live/deletesavegame"_s, 500, "");
    Saves()[0]->OnDelete();
    Answer(true);
    EXPECT_EQ(Message(), u"KynError"_s);
    EXPECT_EQ(Saves().Count(), 1);

    Http.Forget(u"/live/deletesavegame"_s);
    Popups().CloseAllPopups();
    Saves()[0]->OnDelete();
    Answer(true);
    EXPECT_EQ(Saves().Count(), 0);
    // The save has to go from the user's data as well as from the cards, or the next list built
    // from that data would show it again.
    EXPECT_TRUE(KynManager::Instance->KynUser->SavesOf(u"drel"_s).empty());
}

} // namespace
} // namespace wrenfall
