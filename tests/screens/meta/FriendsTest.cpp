/*
 * Tests the friends screen: the sorted list, the dynasty rank, the texts and timers of the rows,
 * the reward board and the rolls that an investment starts. A test puts friends into the meta data
 * or builds a single row or cell by hand, then acts on it and looks at the roll, the favours and
 * the requests to managefriends. Some tests first hold the server's answers back or turn them into
 * errors, to see what happens before an answer and after a refusal. The language is shared by the
 * whole game, so the tests that switch it go back to English.
 */
#include "FriendsFixture.h"
#include "engine/io/Preferences.h"
#include "hub/KynManager.h"
#include "hub/client/KynRequests.h"
#include "loca/LocaHelper.h"
#include "loca/Localization.h"
#include "model/GameModel.h"
#include "model/records/BoosterPackTemplate.h"
#include "model/records/Options.h"
#include "screens/meta/friends/FriendRewardContext.h"
#include "screens/meta/friends/PortraitContext.h"
#include "screens/meta/friends/RewardAnimContext.h"
#include "screens/meta/friends/RewardTimerContext.h"
#include "screens/shop/SpendConfirmationContext.h"
#include "shell/Ingame.h"
#include "shop/ItemCatalogue.h"
#include "shop/PremiumManager.h"
#include "support/Tracked.h"

#include <QRegularExpression>

namespace wrenfall {
namespace {

using testing::ElementsAre;
class FriendsTest : public FriendsFixture {
protected:
    /// What the last friend operation named as its reward.
    QString SentReward()
    {
        // The frame gives a request made just now the chance to go out. With no request, or none
        // that names a reward, the result is an empty string.
        Frame();
        const std::vector<HttpRequest> sent = Http.Sent(u"managefriends"_s);
        // The raw string needs its delimiter x, because the pattern holds a closing bracket
        // followed by a quote, which would end a plain raw string.
        static const QRegularExpression reward(uR"x(Reward: "([^"]*)")x"_s);
        return sent.empty() ? QString() : reward.match(QString::fromUtf8(sent.back().Body)).captured(1);
    }
};

TEST_F(FriendsTest, TheListSortsBuiltInsFirstThenByLevelChanceAndNameAndMakesOnlyMissingBuiltIns)
{
    // Only the mentor comes from the server here, so the list has to add the other two built-in
    // rows itself and must not make a second mentor.
    const FriendData serverMentor = {.FriendsId = Own() + u'#' + Own(),
                                     .Name = u"NPC_MENTOR"_s,
                                     .TimeToNextDay = FriendData::NO_TIMER,
                                     .CanInvest = true};
    ReplaceFriends({Friend(u"b1"_s, u"Bea"_s, 2, false), Friend(u"c1"_s, u"Cole"_s, 2), serverMentor,
                    Friend(u"a1"_s, u"Abe"_s, 2), Friend(u"d1"_s, u"Dora"_s, 4, false)});

    // Dora comes first by her level 4, though she cannot be invested in. Among the three of level
    // 2, Abe and Cole can be and go by name, while Bea cannot and so stands after Cole.
    EXPECT_THAT(RowNames(), ElementsAre(u"NPC_MENTOR", u"NPC_VIP", u"NPC_INVITE", u"Dora", u"Abe", u"Cole", u"Bea"));
    // Seven rows, but one of them does not count as a friend.
    EXPECT_EQ(Friends().FriendCount.value(), 6);
    EXPECT_EQ(Friends().AvailableRewardCount.value(), 3);
    EXPECT_EQ(Friends().Friends[0]->Name.value(), Phrase(u"YourMentor"_s));
}

TEST_F(FriendsTest, AnotherSaveOfTheOwnHubAccountIsDeletedOnceWhileAFriendWhoseIdHoldsItsIdStays)
{
    // A copy is changed and then put in place, so the user object that others may still hold stays
    // as it was.
    auto user = std::make_shared<KynUser>(*KynManager::Instance->KynUser);
    user->gameUsers[KynRequests::GameId().toLower()].push_back({.id = u"77"_s});
    user->gameUsers[KynRequests::GameId().toLower()].push_back({.id = u"78"_s});
    KynManager::Instance->KynUser = user;
    // With the answers held back, the first deletion is still open when the list is updated again.
    Http.Stall(u"managefriends"_s);

    ReplaceFriends({Friend(u"77"_s, u"Me elsewhere"_s), Friend(u"770"_s, u"Rook"_s), Friend(u"78"_s, u"Me again"_s)});
    // ReplaceFriends has updated once already. A second version makes the list meet the same two
    // saves again, which must not send the deletion twice.
    ++MetaManager::Instance->MetaVersion;
    Friends().Update(0);

    // 770 begins with 77, so a search for the own id inside the friend's id would delete Rook as
    // well.
    EXPECT_TRUE(RowNames().contains(u"Rook"_s));
    EXPECT_FALSE(RowNames().contains(u"Me elsewhere"_s) || RowNames().contains(u"Me again"_s));
    const std::vector<HttpRequest> deletions = Http.Sent(u"managefriends"_s);
    // Save 78 has left the rows too, but no request goes out for it while the one for 77 is
    // unanswered.
    ASSERT_EQ(deletions.size(), 1u);
    EXPECT_TRUE(deletions[0].Body.contains(FriendData::FriendsIdOf(Own(), u"77"_s).toUtf8()));
}

TEST_F(FriendsTest, AFailedInviteLeavesTheOtherInvitesQueuedWhole)
{
    // Two invites, split at the semicolon. The second begins with the first, so cutting the text
    // 12 out wherever it stands would turn 123 into 3; what is left must be exactly 123.
    Preferences::Instance->SetString(u"OutstandingInvites"_s, u"12;123"_s);
    ASSERT_TRUE(PassUntil([] { return Preferences::Instance->GetString(u"OutstandingInvites"_s) == u"123"; }));
    EXPECT_TRUE(Ingame::Instance->MetaContext->TransactionPopup);
    EXPECT_EQ(Ingame::Instance->MetaContext->TransactionMessage.value(), Phrase(u"InviteFailedMessage"_s));

    // After the last invite the key itself has to go, not just its text.
    ASSERT_TRUE(PassUntil([] { return !Preferences::Instance->HasKey(u"OutstandingInvites"_s); }));
    EXPECT_THAT(Tracked(), testing::Contains(u"InviteFailed"_s));
}

TEST_F(FriendsTest, TheRankFollowsTheScoreAndNeverFalls)
{
    struct Case {
        double Score;
        int Rank;
        QString Text;
        double Next;
        float Share;
    };
    // The order of the cases matters, as they share the stored rank: 99 gives rank 0 at first, but
    // rank 3 once 1300 has been reached. Next is the score that the next rank needs and Share the
    // part of it already reached, so 99 of 100 is 0.99 and 500 of 1200 about 0.42. At rank 3
    // nothing is left to reach and both are 0.
    for (const Case& each : {Case{99, 0, u"I"_s, 100, 0.99f}, Case{500, 2, u"III"_s, 1200, 500 / 1200.0f},
                             Case{1300, 3, u"IV"_s, 0, 0}, Case{99, 3, u"IV"_s, 0, 0}}) {
        Ingame::Instance->MetaContext->DynastyScore = each.Score;
        Friends().Update(0);
        EXPECT_EQ(Friends().DynastyRankNumber, each.Rank) << each.Score;
        EXPECT_EQ(Friends().DynastyRank.value(), each.Text) << each.Score;
        EXPECT_EQ(Friends().ScoreToNextRank.value(), each.Next) << each.Score;
        EXPECT_FLOAT_EQ(Friends().ScoreToNextRankPercent.value(), each.Share) << each.Score;
    }
    // The rank is kept in the options, which is why a lower score cannot take it away.
    EXPECT_EQ(Ingame::Instance->Options->DynastyRank(), 3);
}

TEST_F(FriendsTest, ARowTellsWhyItWaitsAndShowsHighLevelsInGreen)
{
    struct Case {
        std::vector<int> RecentDays;
        QString Text;
    };
    // The lists differ by little. {1, 0} waits for a new day, but with two more entries, {1, 0, 1,
    // 1}, the row waits for the friend and names 3 days. {1, 1, 1} has no 0 in it and gives >7.
    for (const Case& each :
         {Case{{1, 0, 1, 1}, Phrase(u"WaitForFriendInvestmentFormat"_s, u"3"_s)},
          Case{{1, 1, 1}, Phrase(u"WaitForFriendInvestmentFormat"_s, u">7"_s)},
          Case{{-2}, Phrase(u"WaitForFriendInvestmentToday"_s)}, Case{{1, 0}, Phrase(u"WaitForNewDay"_s)}}) {
        FriendData data = Friend(u"x"_s, u"Wren"_s, 5, false);
        data.RecentDays = each.RecentDays;
        const FriendEntryContext row(Friends(), data);
        EXPECT_EQ(row.CantInvestText.value(), each.Text);
        EXPECT_TRUE(row.LevelAsText.value().startsWith(u"<color=green>"));
    }
    // The rows above are of level 5 and green, so level 4 checks the other side of the limit.
    const FriendEntryContext levelFour(Friends(), Friend(u"y"_s, u"Wren"_s, 4));
    EXPECT_FALSE(levelFour.LevelAsText.value().contains(u"green"));
}

// A later answer that leaves the friends out keeps them, and its new meta version builds the rows anew: their day
// timers count on from the friends' arrival, and never go back up.
TEST_F(FriendsTest, TheDayTimerCountsFromTheFriendsArrivalThoughTheRowsAreBuiltAnew)
{
    // Takes the first row whose day timer runs. The result 0 means that there is none, which the
    // assertion below catches.
    const auto left = [] {
        for (const FriendEntryContext* row : Friends().Friends) {
            if (row->TimeRemainingNumber > 0)
                return row->TimeRemainingNumber;
        }
        return 0.0F;
    };
    const float first = left();
    ASSERT_GT(first, 3600);
    Pass(240, 1);
    const float counted = left();
    // After 240 seconds a fall of more than 170 is asked for, which leaves room for a timer that
    // moves in coarse steps.
    ASSERT_LT(counted, first - 170);
    ++MetaManager::Instance->MetaVersion;
    Friends().Update(0);
    // A timer begun again from the friend's data would be back near its first value, more than 170
    // seconds higher. One second is allowed for rounding.
    EXPECT_LE(left(), counted + 1);
}

/// The list and the reward board are built once, and may be on show under the options while the language changes.
TEST_F(FriendsTest, TheRowsAndTheBoardSpeakTheLanguageOfTheMoment)
{
    FriendData data = Friend(u"x"_s, u"Wren"_s, 3, false);
    data.RecentDays = {1, 0};
    const FriendEntryContext row(Friends(), data);
    const FriendEntryContext mentor(Friends(), Friend(u"m"_s, FriendData::NPC_MENTOR.toString(), 1));
    // The roll below, level 2 and slot 4 at rank 1, lands on this same cell.
    const FriendRewardContext* cell = Friends().FriendRewards[21];
    Friends().DynastyRankNumber = 1;
    const RewardAnimContext roll(Friends(), 2, 4);
    // The list holds plain strings, so english keeps the texts from before the switch while the
    // properties move on.
    const auto texts = [&] {
        return QStringList{row.LevelAsText,     row.CantInvestText, mentor.Name,
                           mentor.OriginalName, cell->Tooltip,      roll.RolledRewardText};
    };
    const QStringList english = texts();

    Localization::Instance->SetLanguage(u"German"_s);
    const QStringList german = texts();
    Localization::Instance->SetLanguage(u"English"_s);
    // Compared one by one, so that a single text left in English fails with its own wording.
    for (qsizetype i = 0; i < english.size(); ++i)
        EXPECT_NE(german[i], english[i]) << english[i].toStdString();
    EXPECT_EQ(texts(), english);

    // The row's countdown is written when its minute changes, and anew with the language.
    const QString countdown = row.TimeRemaining;
    ASSERT_TRUE(countdown.endsWith(u"min")) << countdown.toStdString();
    Localization::Instance->SetLanguage(u"Russian"_s);
    // No frame runs between the switch and this check, so the switch itself has to rewrite the
    // countdown.
    EXPECT_TRUE(row.TimeRemaining.value().endsWith(u"мин")) << row.TimeRemaining.value().toStdString();
    Localization::Instance->SetLanguage(u"English"_s);
    EXPECT_EQ(row.TimeRemaining.value(), countdown);
}

TEST_F(FriendsTest, WithoutBoosterPacksTheBoardStaysEmptyAndTheListIsNotBuiltAnewInEveryFrame)
{
    // Without packs the board has nothing to show. An empty board must not pass for one that is
    // still to be built, or the rows would be made anew at each update and pointers to them would
    // go stale.
    MetaManager::Instance->CurrentMetaData()->BoosterPacks = BoosterPackMap{};
    FriendsContext fresh;
    fresh.Update(0);
    ASSERT_TRUE(fresh.FriendRewards.IsEmpty());
    const FriendEntryContext* first = fresh.Friends[0];
    fresh.Update(0);
    // The same address after a second update shows that the row was kept.
    EXPECT_EQ(fresh.Friends[0], first);
}

TEST_F(FriendsTest, TheBoardsEventTokenFollowsItsPackRunningOutFromTheNextFrame)
{
    // The fixture's game was started without an event, so another one is started, and the tab has
    // to be chosen again.
    PlayAs({.Level = 14, .Friends = 2, .Event = u"Running"_s});
    Ingame::Instance->SetActiveGameTab(Ingame::DYNASTY_TAB);
    Pass(0.5);
    const auto shows = [](const QString& icon) {
        for (const FriendRewardContext* cell : Friends().FriendRewards) {
            if (cell->Icon.value() == icon)
                return true;
        }
        return false;
    };
    const QString token = ItemCatalogue::GetIconForItem(u"ActiveEventToken"_s);
    ASSERT_FALSE(token.isEmpty());
    ASSERT_TRUE(shows(token));

    // The pack has 0.05 seconds left and 0.2 seconds pass, so it runs out on the way. The
    // catalogue then names another icon, and the cells must have followed without a new meta
    // version set by the test.
    PremiumManager::GetBoosterPackForItem(u"ActiveEventToken"_s)->RemainingTime = 0.05;
    Pass(0.2);
    const QString after = ItemCatalogue::GetIconForItem(u"ActiveEventToken"_s);
    ASSERT_NE(after, token) << "the event's pack has run out";
    EXPECT_FALSE(shows(token));
}

TEST_F(FriendsTest, TheFirstPortraitIsShownFromTheFirstFrameAndKeptOnceTheDynastyIsShown)
{
    Ingame::Instance->SetActiveGameTab(Ingame::CORE_TAB);
    // With -1 no portrait has been chosen yet. Away from the dynasty tab the screen shows one but
    // leaves the -1 in the options; the first update on the tab stores the very one already shown.
    Ingame::Instance->Options->SetPortrait(-1);
    FriendsContext fresh;
    fresh.Update(0);
    const QString shown = fresh.Portrait.value();
    EXPECT_TRUE(shown.startsWith(u"Character/"_s)) << shown.toStdString();
    EXPECT_EQ(Ingame::Instance->Options->Portrait(), -1);

    Ingame::Instance->SetActiveGameTab(Ingame::DYNASTY_TAB);
    fresh.Update(0);
    const int kept = Ingame::Instance->Options->Portrait();
    // A stored portrait lies between 1 and NUM_PORTRAITS - 1.
    EXPECT_GE(kept, 1);
    EXPECT_LT(kept, FriendsContext::NUM_PORTRAITS);
    EXPECT_EQ(PortraitContext::SpriteOf(kept), shown);
}

TEST_F(FriendsTest, ARollShowsTheWindowOfTheLevelOnTheTierOfTheRank)
{
    // The 54 cells form six rows of nine, and a roll shows a window of three rows by three
    // columns. The rank gives the first row and the level the first column: slot 0 is 1 * 9 + 2 =
    // 11, and slot 4, one row and one column further, is 2 * 9 + 3 = 21.
    ASSERT_EQ(Friends().FriendRewards.Count(), 54);
    Friends().DynastyRankNumber = 1;
    const RewardAnimContext roll(Friends(), 2, 4);
    ASSERT_EQ(roll.Rewards.Count(), 9);
    EXPECT_EQ(roll.Rewards[4], Friends().FriendRewards[21]);
    EXPECT_EQ(roll.Rewards[0], Friends().FriendRewards[11]);
    EXPECT_EQ(roll.RolledRewardText.value(), Friends().FriendRewards[21]->Tooltip.value());
}

/// A cell of gems says their number with the form that the number calls for.
TEST_F(FriendsTest, AGemCellTakesThePluralFormOfItsAmount)
{
    struct Case {
        const char* Language;
        const char* Item;
        const char* Ends;
    };
    // Russian needs one form for 4 and another for 6, so a plain choice between one and many would
    // fail here. The German case checks the singular.
    for (const Case& each :
         {Case{"English", "Gems4", "> 4 free gems"}, Case{"Russian", "Gems4", "> 4 бесплатных кристалла"},
          Case{"Russian", "Gems6", "> 6 бесплатных кристаллов"}, Case{"German", "Gems1", "> 1 Gratis-Edelstein"}}) {
        Localization::Instance->SetLanguage(QString::fromUtf8(each.Language));
        const FriendRewardContext cell(Friends(), QString::fromUtf8(each.Item), *Friends().RewardTimer[0]);
        EXPECT_TRUE(cell.Tooltip.value().endsWith(QString::fromUtf8(each.Ends)))
            << each.Language << ": " << cell.Tooltip.value().toStdString();
    }
    Localization::Instance->SetLanguage(u"English"_s);
}

/// The roll that the server grants, with only the types of these local slots free to be rolled.
TEST_F(FriendsTest, ARolledMultiplierSaysHowLongItWorksAndARewardHadAtOnceDoesNot)
{
    struct Case {
        const char* Type;
        bool Lasts;
    };
    // The mentor's window at friendship level 0 on the first tier: an income multiplier, and a booster item.
    for (const Case& each : {Case{"Income", true}, Case{"Boost", false}}) {
        // The row is looked up in each round, since the grant of the round before may have led to
        // new rows.
        FriendEntryContext& mentor = *Friends().Friends.Find(
            [](const FriendEntryContext& row) { return row.Data.Name == FriendData::NPC_MENTOR; });
        for (RewardTimerContext* timer : Friends().RewardTimer)
            timer->Time = timer->RewardType == each.Type ? QString() : u"1h"_s;
        mentor.OnUseFriendToken();
        RewardAnimContext* roll = Friends().CurrentRewardAnim.Get();
        ASSERT_NE(roll, nullptr);
        EXPECT_EQ(roll->RolledRewardLasts.value(), QString()) << "nothing is told before the server grants it";

        // RolledReward stays below 0 until the server has granted the roll.
        ASSERT_TRUE(PassUntil([&] { return roll->RolledReward >= 0; }));
        Frame();
        // Read after the frame, so that the expected text and the shown one come from the same
        // moment.
        const double left = PremiumManager::TimeUntilDailyRewardAvailale(each.Type);
        ASSERT_GT(left, 0) << "the grant starts the cool-down";
        EXPECT_EQ(roll->RolledRewardLasts.value(), each.Lasts ? LocaHelper::AsTimeString(left, true, false) : QString())
            << each.Type;
        // The finished roll is removed and given time to go, so that the next round finds its own
        // roll and not this one.
        roll->OnRemove();
        Pass(1);
    }

    // The running cool-down speaks the language of the moment, not only from its next minute on.
    RewardTimerContext& income =
        *Friends().RewardTimer.Find([](const RewardTimerContext& timer) { return timer.RewardType == u"Income"; });
    // With more than an hour left the text holds a unit for hours, h or ч, by which the two
    // languages can be told apart.
    ASSERT_GT(PremiumManager::TimeUntilDailyRewardAvailale(u"Income"_s), 3600);
    Localization::Instance->SetLanguage(u"Russian"_s);
    EXPECT_TRUE(income.Time.value().contains(u"ч")) << income.Time.value().toStdString();
    Localization::Instance->SetLanguage(u"English"_s);
    EXPECT_TRUE(income.Time.value().contains(u'h') && !income.Time.value().contains(u"ч"))
        << income.Time.value().toStdString();
}

/// The investing row's own window counts, even with no friend open, and a refused investment costs nothing.
TEST_F(FriendsTest, ARefusedInvestmentByFavourRemovesTheRollAndGivesTheFavourBack)
{
    // Edda's investment of the day is used up, so this one has to be paid with a favour.
    ReplaceFriends({Friend(u"e1"_s, u"Edda"_s, 5, false)});
    FriendEntryContext& edda =
        *Friends().Friends.Find([](const FriendEntryContext& row) { return row.Name == u"Edda"; });
    ASSERT_EQ(Friends().SelectedFriend.value(), nullptr);
    Http.On(u"managefriends"_s, 500, "");

    edda.OnUseFriendToken();
    ASSERT_NE(Friends().CurrentRewardAnim.Get(), nullptr);
    // The favour is taken at once, before the server has answered: 2 - 1 = 1.
    EXPECT_EQ(Ingame::Instance->CoreModel->Score.Favors, 1);
    // The reward begins with its column, up to the first semicolon. The window of level 5 covers
    // the columns 5, 6 and 7, so a value outside them would mean that another row's level was
    // used.
    const int column = SentReward().section(u';', 0, 0).toInt();
    EXPECT_GE(column, 5);
    EXPECT_LE(column, 7);

    // The refusal arrives within this second, takes the roll away and gives the favour back.
    Pass(1);
    EXPECT_EQ(Friends().CurrentRewardAnim.Get(), nullptr);
    EXPECT_EQ(Ingame::Instance->CoreModel->Score.Favors, 2);
    EXPECT_EQ(Friends().FriendTokens.value(), 2);
}

TEST_F(FriendsTest, WithEveryTypeCoolingDownNothingIsPaidForAndTheDaysInvestmentSendsNone)
{
    ReplaceFriends({Friend(u"f1"_s, u"Finn"_s, 1)});
    FriendEntryContext& finn =
        *Friends().Friends.Find([](const FriendEntryContext& row) { return row.Name == u"Finn"; });
    // With no type free there is no cell that a roll could land on.
    for (RewardTimerContext* timer : Friends().RewardTimer)
        timer->Time = u"1h"_s;
    // Without an answer, the checks below see what the game did by itself.
    Http.Stall(u"managefriends"_s);
    const int favors = Ingame::Instance->CoreModel->Score.Favors;
    ASSERT_GT(favors, 0);

    // Both paid ways come first, gems with their confirmation and then a favour, and must start
    // nothing. The free investment of the day follows and is sent with the reward None.
    finn.InvestWithGems();
    Ingame::Instance->MetaContext->SpendConfirmationContext->OnConfirm();
    finn.OnUseFriendToken();
    finn.OnCollectReward();
    EXPECT_EQ(Friends().CurrentRewardAnim.Get(), nullptr);
    EXPECT_EQ(SentReward(), u"None") << "the day's own investment still counts for the friendship";
    EXPECT_EQ(Http.Sent(u"managefriends"_s).size(), 1u) << "and gems or a favour bought no roll that brings nothing";
    EXPECT_EQ(Ingame::Instance->CoreModel->Score.Favors, favors);
    // The investment of the day is used up as soon as it is sent, not when the answer comes.
    EXPECT_FALSE(finn.CanInvest);
}

} // namespace
} // namespace wrenfall
