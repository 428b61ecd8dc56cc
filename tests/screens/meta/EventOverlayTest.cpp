/*
 * Takes the event overlay and the goals tooltip through the phases of an event and through the
 * ways into it: a free join and the passes paid with gems. A test starts a game in a phase, acts
 * on the overlay, lets the server's answers arrive and then reads the shown values, the requests
 * sent and the tracked events. Root().EventModel tells whether a join went through: it is set
 * after a join that succeeds and stays null after one that is refused, offline or too early. The
 * tests of the terms read the attribute lists of the start bundles.
 */
#include "EventsFixture.h"

#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "loca/LocaSetup.h"
#include "loca/Localization.h"
#include "screens/meta/options/OptionsContext.h"

namespace wrenfall {
namespace {

using namespace testing;

using EventOverlayTest = EventsFixture;

TEST_F(EventOverlayTest, NoEventShowsTheNoEventTexts)
{
    PlayIn(u"None"_s);
    EXPECT_TRUE(Overlay().ShowNoEvent);
    // The phases exclude one another, so with no event the other four flags must be down.
    EXPECT_FALSE(Overlay().ShowPreview || Overlay().ShowReady || Overlay().ShowEvent || Overlay().ShowReview);
    EXPECT_EQ(Overlay().EventName.value(), Phrase(u"NoEventScheduled"_s));
    EXPECT_EQ(Overlay().EventDescription.value(), Phrase(u"NoEventScheduledDescription"_s));
    EXPECT_TRUE(Goals().TooltipText.value().isNull());
}

TEST_F(EventOverlayTest, AnEventArrivingLateStepsThroughItsPhasesInOneFrameAndCountsDown)
{
    PlayIn(u"Running"_s);
    EXPECT_TRUE(Overlay().ShowReady);
    EXPECT_FALSE(Overlay().ShowPreview);
    EXPECT_EQ(Overlay().EventName.value(), u"Harvest Fair"_s);
    // Only the days are compared, so the seconds that PlayIn has already let pass do not matter.
    EXPECT_THAT(Overlay().RemainingTime.value().toStdString(), StartsWith("4d"));
    EXPECT_THAT(Goals().TooltipText.value().toStdString(),
                AllOf(HasSubstr("Mill, churn"), HasSubstr("Honey Pot, Cider Tankard or Aged Cheese")));

    // Sixty seconds beyond the end, so the event is over on the return however much time was left.
    // The countdown has to stop at 0s and not run below it.
    const double toEnd = MetaManager::Instance->GetActiveEvent()->TimeToEnd;
    GoAway(toEnd + 60);
    Pass(2);
    EXPECT_TRUE(Overlay().ShowReview);
    EXPECT_EQ(Overlay().RemainingTime.value(), u"0s"_s);
}

TEST_F(EventOverlayTest, TheRulesNameTheEventInThePlayersLanguage)
{
    Prepare({.Level = 8, .Event = u"Running"_s});
    {
        // The language has to be stored between Prepare and Play for the game to start in Spanish.
        // The scope destroys these two objects before the game starts.
        DataFolder files(Folder.path(), Clock);
        Preferences(files).SetString(LocaSetup::LANGUAGE_PREFERENCE, u"Spanish"_s);
    }
    Play();
    Pass(2);
    // A plain copy, taken while Spanish is still on. The property follows the language, so reading
    // it after the switch back would give the English rules.
    const std::string rules = Goals().TooltipText.value().toStdString();
    Localization::Instance->SetLanguage(u"English"_s);
    EXPECT_THAT(rules, AllOf(HasSubstr("Feria de la Cosecha: juega"), Not(HasSubstr("Harvest"))));
}

TEST_F(EventOverlayTest, TheTextsOfAPhaseFollowAChangeOfLanguage)
{
    // Through the options, which read the records again, and under a tab on show, which reads nothing again.
    const std::function<void(const QString&)> switches[] = {
        [](const QString& language) {
            Hub().OptionsContext->SetLanguageIndex(static_cast<int>(LocaSetup::LANGUAGES.indexOf(language)));
        },
        [](const QString& language) { Localization::Instance->SetLanguage(language); },
    };
    for (const auto& switchTo : switches) {
        // Reads a text in Spanish and is back in English before the caller compares. The frame
        // comes between the switch and the reading, and the text is returned by value so that the
        // switch back cannot change it.
        const auto inSpanish = [this, &switchTo](const auto& shown) {
            switchTo(u"Spanish"_s);
            Frame();
            const QString text = shown();
            switchTo(u"English"_s);
            return text;
        };
        PlayIn(u"None"_s);
        EXPECT_EQ(inSpanish([] { return Overlay().EventName.value(); }), u"No hay eventos ahora"_s);
        PlayIn(u"Running"_s);
        // Entry 5 is the drop chance, which is a phrase and not a number like x1 or 30, so it has
        // to change with the language. For a list that is too short, value(5) gives an empty
        // string and the comparison fails.
        EXPECT_EQ(inSpanish([] { return Overlay().NoStartBundle->JoinOfferAttributes.value().value(5); }), u"Normal"_s);
        EXPECT_THAT(inSpanish([] { return Goals().TooltipText.value(); }).toStdString(),
                    HasSubstr("Feria de la Cosecha"));
        // inSpanish ends with the switch to English but runs no frame after it, so one is needed
        // here.
        Frame();
        EXPECT_EQ(Overlay().NoStartBundle->JoinOfferAttributes.value().value(5), u"Usual"_s) << "and back";
    }
}

TEST_F(EventOverlayTest, JoiningDuringThePreviewCreatesNothingAndEndsTheWait)
{
    PlayIn(u"Preview"_s);
    ASSERT_TRUE(Overlay().ShowPreview);
    EXPECT_NE(Overlay().RemainingTime.value(), u"0s"_s);

    Overlay().JoinEvent();
    // Settle waits for this flag to fall, so it must be up first, or the checks below would look
    // at a join that never began.
    EXPECT_TRUE(Hub().TransactionInProgress);
    Settle();
    EXPECT_FALSE(Root().EventModel);
    EXPECT_TRUE(Overlay().ShowPreview);
    // The choice is tracked even though no event model comes of it.
    EXPECT_EQ(Tracked().count(u"EventBundleNone"_s), 1);
}

TEST_F(EventOverlayTest, JoiningForFreeBuildsTheEventWorkshopAfterAFreshRefresh)
{
    PlayIn(u"Running"_s);
    // With the event tab active, the new event model must also become the current GameModel, which
    // is compared below.
    Root().SetActiveGameTab(Ingame::EVENT_TAB);
    // Starting the game has already sent refreshes, so the join is measured against this count and
    // not against zero.
    const auto refreshes = Http.Sent(u"loadmeta"_s).size();

    Overlay().JoinEvent();
    Settle();
    EXPECT_GT(Http.Sent(u"loadmeta"_s).size(), refreshes);
    ASSERT_TRUE(Root().EventModel);
    EXPECT_EQ(Root().GameModel, Root().EventModel);
    EXPECT_TRUE(Overlay().ShowEvent);
    EXPECT_FALSE(Overlay().ShowReady);
    EXPECT_EQ(Tracked().count(u"EventBundleNone"_s), 1);
}

TEST_F(EventOverlayTest, AJoinDuringARunningRefreshTakesThatRefreshsOutcome)
{
    PlayIn(u"Running"_s);
    // The refresh must still be under way when the join comes. It is counted already, so an
    // unchanged count afterwards shows that the join used its outcome and sent no refresh of its
    // own.
    MetaManager::Instance->Refresh();
    ASSERT_TRUE(MetaManager::Instance->RefreshInProgress());
    const auto refreshes = Http.Sent(u"loadmeta"_s).size();

    Overlay().JoinEvent();
    Settle();
    EXPECT_EQ(Http.Sent(u"loadmeta"_s).size(), refreshes);
    EXPECT_TRUE(Root().EventModel);
    EXPECT_FALSE(Hub().TransactionInProgress);
}

TEST_F(EventOverlayTest, OfflineAJoinOrAPassSaysSoAndChangesNothing)
{
    PlayIn(u"Running"_s);
    const int gems = Gems();
    // The server goes down before the restart, so this run of the game gets no answer from it. The
    // event must still be on offer, or the join and the pass below would have nothing to act on.
    Server.Down();
    Restart();
    PassUntilRunning();
    Pass(2);
    ASSERT_TRUE(Overlay().ShowReady);

    Overlay().JoinEvent();
    Pass(1);
    EXPECT_EQ(Hub().TransactionMessage.value(), Phrase(u"NoInternetError"_s));
    Hub().OnCloseFail();

    Overlay().LargeStartBundle->OnPurchaseClicked();
    Pass(1);
    EXPECT_EQ(Hub().TransactionMessage.value(), Phrase(u"NoInternetError"_s));
    EXPECT_FALSE(Hub().TransactionInProgress);
    EXPECT_FALSE(Root().EventModel);
    EXPECT_EQ(Gems(), gems);
    EXPECT_TRUE(Overlay().ShowReady);
}

TEST_F(EventOverlayTest, APassIsPaidOnlyWhileTheEventRunsAndThenJoinsOnItsTerms)
{
    PlayIn(u"Preview"_s);
    Overlay().SmallStartBundle->OnPurchaseClicked();
    Settle();
    // PlayIn gives 200 gems, and the pass tried during the preview must leave them all.
    EXPECT_EQ(Gems(), 200);
    EXPECT_FALSE(Root().EventModel);

    PlayIn(u"Running"_s);
    Overlay().SmallStartBundle->OnPurchaseClicked();
    Settle();
    // The same pass now costs 40 gems: 200 - 40 = 160.
    EXPECT_EQ(Gems(), 160);
    ASSERT_TRUE(Root().EventModel);
    EXPECT_EQ(Tracked().count(u"JoinedWithEventPass2"_s), 1);
    // The joined event runs on the cadence of the pass, which shows that its terms reached the
    // rules and not just the tracking.
    EXPECT_EQ(MetaManager::Instance->GetActiveEvent()->Rules().TokenDropCadence, 3);
}

TEST_F(EventOverlayTest, APassRefusedByTheServerJoinsNothing)
{
    PlayIn(u"Running"_s);
    // Here the purchase itself is answered with an error while the server stays up, so the message
    // is the one for lost sync and not the one for a missing connection.
    Http.On(u"purchaseitem"_s, 500, "Code 500");
    Overlay().LargeStartBundle->OnPurchaseClicked();
    Settle();
    EXPECT_FALSE(Root().EventModel);
    EXPECT_EQ(Hub().TransactionMessage.value(), Phrase(u"OutOfSyncMessage"_s));
}

TEST_F(EventOverlayTest, ThePassesCompareTheirTerms)
{
    PlayIn(u"Running"_s);
    const auto row = [](const QString& amount) { return Phrase(u"CombinedTokenDropsValue"_s, amount); };
    // All three lists keep one order of terms, so that equal positions can be compared. Entry 4 is
    // the highest level, 5 the drop chance and 6 the number of tokens inside its phrase.
    EXPECT_EQ(
        Overlay().NoStartBundle->JoinOfferAttributes.value(),
        QStringList({u"x1"_s, u"x1"_s, u"x1"_s, u"x1"_s, u"30"_s, Phrase(u"TokenDropChanceDefault"_s), row(u"10"_s)}));
    EXPECT_EQ(Overlay().SmallStartBundle->JoinOfferAttributes.value(),
              QStringList(
                  {u"x1.5"_s, u"x2"_s, u"x1"_s, u"x3"_s, u"40"_s, Phrase(u"TokenDropChanceMore"_s, 33), row(u"15"_s)}));
    // Entries 3 to 5, the first ones being x9 against x3 for the small pass and x1 for the free
    // join.
    EXPECT_EQ(Overlay().LargeStartBundle->JoinOfferAttributes.value().mid(3, 3),
              QStringList({u"x9"_s, u"50"_s, Phrase(u"TokenDropChanceMore"_s, 100)}));
    // The overlay's own list has as many entries as a bundle has terms.
    EXPECT_EQ(Overlay().JoinOfferAttributes.value().size(), 7);
}

TEST_F(EventOverlayTest, APassWithACadenceOfNothingDropsTokensOnlyEarly)
{
    PlayIn(u"Running"_s);
    PremiumInventory& inventory = *PremiumManager::Inventory();
    // The items are replaced before the bundle is built, so its terms come from this list:
    // MaxLevel40 gives the 40, and TokenCadence0 gives the phrase for no chance. The total still
    // names 5 tokens, since the early drops do not depend on the cadence.
    inventory.Products[u"EventPass2"_s].Items = QStringList{u"Speed100"_s, u"MaxLevel40"_s, u"TokenCadence0"_s};
    const EventStartBundle bundle(Overlay(), *Hub().IAPPopupContext, u"EventPass2"_s);
    EXPECT_EQ(bundle.JoinOfferAttributes.value().mid(4),
              QStringList({u"40"_s, Phrase(u"TokenDropChanceNone"_s), Phrase(u"CombinedTokenDropsValue"_s, 5)}));
}

} // namespace
} // namespace wrenfall
