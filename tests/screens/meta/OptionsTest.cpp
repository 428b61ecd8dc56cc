/*
 * Drives the options screen through its handlers and checks where each change ends up: in the
 * Options record, the display, the preferences, the language or an address handed to the device.
 * The record holds the state and Update copies it to the screen, so tests that write to the record
 * call Update(0) before they look at the screen. Several handlers behave differently while the
 * options popup is closed, which is why some tests open it first. What must last is checked after
 * Restart and PassUntilRunning, through accessors that look the contexts up anew.
 */
#include "MetaScreensFixture.h"
#include "hub/PlatformManager.h"
#include "loca/LocaSetup.h"
#include "loca/Localization.h"
#include "meta/MetaManager.h"
#include "model/GameModel.h"
#include "screens/hub/web/WebViewContext.h"
#include "screens/meta/SupportMail.h"
#include "screens/meta/achievements/AchievementsContext.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/money/MoneyContext.h"
#include "shell/DrelMain.h"
#include "shell/Ingame.h"
#include "shop/PremiumManager.h"
#include "support/Tracked.h"

#include <QPointer>
#include <QUrl>

namespace wrenfall {
namespace {

using OptionsTest = MetaScreensFixture;
using testing::ElementsAre;

TEST_F(OptionsTest, ANewRecordShowsSoundAndMusicOffAndEachSwitchMarksWhatItShould)
{
    // A default record replaces the one the fixture's player came with, so the values below are
    // the defaults and not the player's.
    Record() = Options();
    Screen().Update(0);
    EXPECT_FALSE(Screen().Sound);
    EXPECT_FALSE(Screen().Music);
    EXPECT_TRUE(Screen().Tooltips);

    // With both flags cleared, a flag found set later comes from the handler called in between.
    // Tooltips mark the record for the local save alone, while music marks it for the remote save
    // as well.
    Record().ChangedSinceSave = Record().ChangedSinceSaveRemote = false;
    Screen().Update(0);
    EXPECT_FALSE(Record().ChangedSinceSave) << "showing the record changes nothing in it";
    Screen().OnTooltipsChanged(false);
    EXPECT_TRUE(Record().ChangedSinceSave);
    EXPECT_FALSE(Record().ChangedSinceSaveRemote);
    EXPECT_FALSE(Record().Tooltips());

    Screen().OnMusicOn();
    EXPECT_TRUE(Record().Music());
    EXPECT_TRUE(Record().ChangedSinceSaveRemote);
}

TEST_F(OptionsTest, WhatOnlyTheScreenShowsIsRightTheMomentItOpensAndFollowsWhileItIsOpen)
{
    // An empty consent time means no consent, and any date, as below, means that it was given.
    Record().SetConsentTime(u""_s);
    Meta().OptionsPopup = true;
    EXPECT_FALSE(Screen().TailoredAds);
    Meta().OnOptionsClosed();
    ASSERT_FALSE(Meta().OptionsPopup);

    Record().SetConsentTime(u"2026-12-30"_s);
    // This Update runs while the popup is closed, and none follows before the check, so
    // OnOptionsClicked has to leave the value right by itself.
    Screen().Update(0);
    Meta().OnOptionsClicked();
    EXPECT_TRUE(Screen().TailoredAds) << "before any frame of the open screen";

    Record().SetConsentTime(u""_s);
    Screen().Update(0);
    EXPECT_FALSE(Screen().TailoredAds);
}

TEST_F(OptionsTest, SavingEnergyLowersTheFrameRateAndTheQuality)
{
    struct Case {
        QStringList Levels;
        bool SaveEnergy;
        int Level;
        int FrameRate;
        int VSyncCount;
    };
    // Saving energy picks level 0 in the list that starts with FASTEST, and 30 frames with a
    // VSyncCount of 2; switching it off gives level 1, no frame target (0) and a VSyncCount of 1.
    // In the LOW and HIGH list the level is 1 even while saving. The display is shared by the
    // cases, so that last one begins with the level 1 left by the second.
    const Case cases[]{
        {{u"FASTEST"_s, u"SIMPLE"_s, u"GOOD"_s}, true, 0, 30, 2},
        {{u"FASTEST"_s, u"SIMPLE"_s, u"GOOD"_s}, false, 1, 0, 1},
        {{u"LOW"_s, u"HIGH"_s}, true, 1, 30, 2},
    };
    Display& display = Engine::Instance->Display;
    for (const Case& test : cases) {
        display.QualityLevels = test.Levels;
        Screen().OnSaveEnergyChanged(test.SaveEnergy);
        EXPECT_EQ(display.QualityLevel, test.Level) << test.Levels.join(u',').toStdString();
        EXPECT_EQ(display.TargetFrameRate, test.FrameRate);
        EXPECT_EQ(display.VSyncCount, test.VSyncCount);
        EXPECT_EQ(Record().SaveEnergy(), test.SaveEnergy);
    }
}

TEST_F(OptionsTest, TheWindowChangesOnlyWhileTheScreenIsOpenAndThenItIsSaved)
{
    // Declared before the subscription whose handler writes to it, so that it is destroyed after
    // it.
    std::vector<std::pair<QSize, bool>> requested;
    const Subscription listener = Engine::Instance->Display.ResolutionRequested.Subscribe(
        [&](QSize size, bool fullScreen) { requested.emplace_back(size, fullScreen); });

    // The popup is still closed, so even an index that may be valid must not reach the window.
    Screen().SetResolutionIndex(1);
    EXPECT_TRUE(requested.empty());

    Meta().OnOptionsClicked();
    Screen().SetResolutionIndex(7);
    EXPECT_TRUE(requested.empty()) << "outside the list";
    Screen().SetResolutionIndex(0);
    ASSERT_EQ(requested.size(), 1u);
    EXPECT_TRUE(requested[0].first == Display::MIN_SIZE);
    EXPECT_EQ(Screen().CurrentResolution.value(), 0);
    // A change of resolution also starts a save, so the choice is not left to the next regular
    // one.
    EXPECT_TRUE(DrelMain::Instance->SaveStarted());

    Screen().OnFullscreenModeOn(true);
    ASSERT_EQ(requested.size(), 2u);
    EXPECT_TRUE(requested[1].second);
}

TEST_F(OptionsTest, ALanguageOutsideTheListChangesNothingAndAChosenOneSurvivesARestart)
{
    // Both counters are read before anything is chosen: rejected indexes must leave MetaVersion
    // where it is, and the one accepted choice must raise each counter by exactly one.
    const int metaVersion = MetaManager::Instance->MetaVersion;
    const int inventoryVersion = PremiumManager::InventoryVersion;
    for (int index : {-1, 7, 1000}) {
        Screen().SetLanguageIndex(index);
        EXPECT_EQ(Localization::Instance->CurrentLanguage(), u"English") << index;
    }
    EXPECT_EQ(MetaManager::Instance->MetaVersion, metaVersion);
    EXPECT_FALSE(Preferences::Instance->HasKey(LocaSetup::LANGUAGE_PREFERENCE));

    // A QPointer turns null when its object is deleted. The check below therefore accepts a
    // deleted context as well as a replaced one, and is not misled if the new context happens to
    // get the old address.
    const QPointer<AchievementsContext> achievements = Ingame::Instance->CoreGameViewContext->AchievementsContext.Get();
    MoneyContext& hudMoney = *Ingame::Instance->CoreGameViewContext->VisibleMoney;
    // ReloadMoney brings the model's sum into the displayed text. It is called only before the
    // switch: the change from $1,234 to $1.234 has to come from SetLanguageIndex alone, although
    // the sum stays the same and no frame passes.
    Ingame::Instance->CoreModel->Money = 1234;
    hudMoney.ReloadMoney();
    ASSERT_EQ(hudMoney.DetailedMoney.value(), u"$1,234");
    Screen().SetLanguageIndex(1);
    EXPECT_EQ(hudMoney.DetailedMoney.value(), u"$1.234") << "a sum that stands still follows the language too";
    EXPECT_EQ(Localization::Instance->CurrentLanguage(), u"German");
    EXPECT_TRUE(!achievements || achievements != Ingame::Instance->CoreGameViewContext->AchievementsContext.Get())
        << "the achievements are written anew";
    EXPECT_EQ(MetaManager::Instance->MetaVersion, metaVersion + 1);
    EXPECT_EQ(PremiumManager::InventoryVersion, inventoryVersion + 1);
    EXPECT_EQ(Phrase(u"OptionsTitle"_s), u"Optionen") << "the chosen language speaks at once";

    // References taken above, such as hudMoney, belong to the game before the restart and must not
    // be used after it.
    Restart();
    PassUntilRunning();
    EXPECT_EQ(Localization::Instance->CurrentLanguage(), u"German");
    EXPECT_EQ(Screen().CurrentLanguage.value(), 1);
}

TEST_F(OptionsTest, SoundMusicAndEnergySavingSurviveARestart)
{
    Meta().OnOptionsClicked();
    Screen().OnSoundOn();
    Screen().OnMusicOn();
    Screen().OnSaveEnergyChanged(true);
    Meta().OnOptionsClosed();

    Restart();
    PassUntilRunning();
    EXPECT_TRUE(Screen().Sound);
    EXPECT_TRUE(Screen().Music);
    // No handler runs after the restart, so the 30 can only come from the stored setting being
    // applied at startup.
    EXPECT_EQ(Engine::Instance->Display.TargetFrameRate, 30) << "applied again at the start";
}

TEST_F(OptionsTest, ThePlayersSaveIsReportedUntilTheWorkshopsRunAgain)
{
    ASSERT_TRUE(PassUntil([] { return Screen().SaveReady.value(); }));
    Screen().OnConfirmSave();
    ASSERT_TRUE(PassUntil([] { return !DrelMain::Instance->SaveStarted(); }));
    // The message follows the end of the save by a moment, so a few frames pass before it is read.
    Pass(0.1, FRAME_SECONDS);
    EXPECT_EQ(Screen().SaveMessage.value(), u"SavedSuccessfully");
    // Eleven seconds are enough for the report to give way to ReadyForSave while the workshops
    // run. The same wait is repeated below with the save panel open, where the report has to stay.
    Pass(11);
    EXPECT_EQ(Screen().SaveMessage.value(), u"ReadyForSave");

    Meta().OnSaveClicked();
    Screen().OnConfirmSave();
    ASSERT_TRUE(PassUntil([] { return !DrelMain::Instance->SaveStarted(); }));
    Pass(11);
    EXPECT_EQ(Screen().SaveMessage.value(), u"SavedSuccessfully") << "the workshops stand still";
}

TEST_F(OptionsTest, ASocialButtonTracksAndOpensTheFirstLinkOfItsNetwork)
{
    ListenForAddresses();
    // Two Discord links show that the first in the list wins, and the missing Instagram link shows
    // that a click can be tracked without opening anything. ElementsAre also fails if a further
    // address is opened.
    Screen().SoLinks = {{u"Reddit"_s, {}, u"https://example.org/r"_s, {}},
                        {u"Discord"_s, {}, u"https://example.org/first"_s, {}},
                        {u"Discord"_s, {}, u"https://example.org/second"_s, {}}};
    Screen().OnDiscord();
    Screen().OnInstagram();
    EXPECT_THAT(Opened, ElementsAre(u"https://example.org/first"_s));
    EXPECT_TRUE(Tracked().contains(u"DiscordClicked"_s));
    EXPECT_TRUE(Tracked().contains(u"InstagramClicked"_s)) << "tracked without a link";

    EXPECT_EQ(LoadSocialLinks(u"drel"_s).front().Method, u"Discord");
    EXPECT_TRUE(LoadSocialLinks(u"nobody"_s).empty());
}

TEST_F(OptionsTest, QuittingAsksFirstAndTheBackKeyTakesTheQuestionBack)
{
    Meta().OnOptionsClicked();
    // The question takes the place of the options popup, so input to the game has to stay blocked
    // although OptionsPopup is already false.
    Screen().OnExitPopupOpened();
    EXPECT_FALSE(Meta().OptionsPopup);
    EXPECT_TRUE(Screen().ConfirmationPopup);
    EXPECT_TRUE(Meta().BlockGameInput);

    // True means that the key was used up here, by closing the question.
    EXPECT_TRUE(Meta().HandleBackButton());
    EXPECT_FALSE(Screen().ConfirmationPopup);
    EXPECT_FALSE(Meta().BlockGameInput);

    Screen().OnExitPopupOpened();
    Screen().OnExitPopupConfirmed();
    EXPECT_TRUE(Engine::Instance->QuitRequested);
}

TEST_F(OptionsTest, TheFaqOpensInThePlayersLanguageWhenItHasOne)
{
    // Set before the restart, so that the game starts up with these languages.
    Settings.RemoteConstants[u"FAQLanguages"_s] = u"English,German"_s;
    Restart();
    PassUntilRunning();
    const QString faq = GameSettings::Instance->WebsiteAddress() + u"faq/"_s;
    EXPECT_TRUE(faq.startsWith(GameSettings::Instance->BackendUrl)) << "the built-in server has the pages";
    // Writes the language straight into the preferences, without SetLanguageIndex, so that the
    // page follows from the stored choice. An empty choice gives the English page, German is in
    // FAQLanguages and gets its own, and Italian is not in it and falls back to English.
    const auto pageFor = [](const QString& language) {
        Preferences::Instance->SetString(LocaSetup::LANGUAGE_PREFERENCE, language);
        return SupportMail::OpenFAQWithAppData(u"Lost"_s);
    };
    EXPECT_TRUE(pageFor(u""_s).startsWith(faq + u"english.html?fromApp="_s));
    const QString german = pageFor(u"German"_s);
    EXPECT_TRUE(german.startsWith(faq + u"german.html?fromApp="_s)) << german.toStdString();
    // %0A is an encoded line break: the text passed in is the last line of the data sent along
    // with the address.
    EXPECT_TRUE(german.endsWith(u"%0ALost"_s)) << german.toStdString();
    EXPECT_TRUE(pageFor(u"Italian"_s).startsWith(faq + u"english.html"_s));
    EXPECT_TRUE(Tracked().contains(u"FAQClicked"_s));

    // The preference still says Italian from the last pageFor call, hence the English page here.
    // It is shown in the web view and not handed to the device.
    Screen().OnSupportClicked();
    EXPECT_TRUE(Screen().WebViewContext->IsMobile) << "the page opens in the game";
    EXPECT_TRUE(Screen().WebViewContext->TargetURL.value().startsWith(faq + u"english.html"_s));
}

TEST_F(OptionsTest, WithoutTheFaqSupportIsALetterThatTellsOfThePlayer)
{
    Settings.RemoteConstants[u"ShowFAQ"_s] = u"false"_s;
    Restart();
    PassUntilRunning();
    ListenForAddresses();
    Screen().OnSupportClicked();
    ASSERT_EQ(Opened.size(), 1);
    EXPECT_TRUE(Opened[0].startsWith(u"mailto:"_s));
    // The letter travels percent-encoded in the address, so it is decoded before its lines can be
    // told apart.
    const QString letter = QUrl::fromPercentEncoding(Opened[0].toUtf8());
    // The first section drops everything up to the label and the second cuts at the end of the
    // line. From "AppVer: 1.2f" followed by a line "UserId: 7", for example, 1.2f remains.
    const QString version = letter.section(u"AppVer: "_s, 1).section(u'\n', 0, 0);
    EXPECT_TRUE(version.endsWith(u'f')) << "a player who never paid: " << version.toStdString();
    EXPECT_TRUE(letter.contains(u"UserId: "_s + DrelMain::Instance->PlatformManager.UserId()));
}

} // namespace
} // namespace wrenfall
