/*
 * Plays timed events against the backend by moving the clock: preview, run, review and the next
 * event, along with the pass, the medals, the saved workshop and requested packs. Phase tells
 * which event the game shows and in which state, and Join opens its workshop. Workshop
 * dereferences the event model, so it needs a Join or a loaded save with an event workshop first.
 */
#include "backend/BackendTest.h"

#include "engine/data/Json.h"
#include "engine/data/Packing.h"
#include "engine/io/DataFolder.h"
#include "hub/KynManager.h"
#include "model/economy/ResetRewards.h"
#include "screens/meta/MetaContext.h"
#include "shell/DrelMain.h"
#include "shell/Ingame.h"

namespace wrenfall {
namespace {

using namespace testing;
using State = EventData::EventState;

const QString SAVE_FILE = u"save.dat"_s;

class Events : public BackendTest {
protected:
    static GameModel& Workshop() { return *Ingame::Instance->EventModel; }

    // No active event reads as an empty name and Hidden, so one kind of matcher serves for both
    // outcomes.
    static std::pair<QString, State> Phase()
    {
        const auto event = Meta().GetActiveEvent();
        return event ? std::pair(event->Rules().MedalsName, event->State()) : std::pair(QString(), State::Hidden);
    }

    void Join()
    {
        ASSERT_TRUE(Ingame::Instance->InitEventGame(false));
        // Letting time pass after joining is what sets this apart from the test that quits in the
        // frame of joining.
        Pass(1);
    }

    bool Claim(bool vip)
    {
        return Call([&](auto done) { Meta().ClaimEventReward(vip, done); });
    }
};

TEST_F(Events, TheCalendarRollsOnAndAnEventEndsOnlyByItsOwnTime)
{
    PlayAs({.Level = 7, .Event = u"Preview"_s});
    EXPECT_THAT(Phase(), Pair(u"Harvest2"_s, State::Preview));

    // The game loses its campaigns and is told that there is news. The event it already shows must
    // go on by its own time all the same.
    KynManager::Instance->Campaigns->clear();
    KynManager::Instance->OnKynNewNews.Raise();
    GoAway(DAY);
    ASSERT_TRUE(Refresh());
    EXPECT_THAT(Phase(), Pair(u"Harvest2"_s, State::Running));

    // Counted from the start, the preview is on day 0, the run on day 1, the review on day 6, the
    // next preview on day 7 and the next run on day 11. The Harvest pack is still there on day 7
    // and gone on day 11.
    Replay(5 * DAY);
    EXPECT_THAT(Phase(), Pair(u"Harvest2"_s, State::Review));
    Replay(DAY);
    EXPECT_THAT(Phase(), Pair(u"Frost2"_s, State::Preview));
    EXPECT_TRUE(Pack(u"EventHarvest"_s));
    Replay(4 * DAY);
    EXPECT_THAT(Phase(), Pair(u"Frost2"_s, State::Running));
    EXPECT_FALSE(Pack(u"EventHarvest"_s));

    // With the server's calendar empty, nothing follows Frost2, so day 15 shows no event.
    Server.Configure([](auto& settings) { settings.Events.clear(); });
    Replay(4 * DAY);
    EXPECT_THAT(Phase(), Pair(QString(), State::Hidden));
    ExpectAgreement();
}

TEST_F(Events, APassSetsTheTermsAndLevelUpsBringTheEventsToken)
{
    PlayAs({.Level = 7, .Gems = 140});
    ASSERT_TRUE(Buy(u"EventPass2|Default"_s));
    ASSERT_TRUE(Refresh());
    Join();
    EXPECT_EQ(Workshop().BonusManager.GetMultiplier(BonusEffects::ProductionSpeed), 1.5);
    EXPECT_EQ(Meta().GetActiveEvent()->Rules().MaxLevel, 40);

    // One reset brings one level, to 2 and then to 3, and takes the money back to the starting
    // sum, so it has to be given anew for each roll.
    for (const int level : {2, 3}) {
        Workshop().ReplaceMoney(1e9);
        ASSERT_TRUE(Roll(EVENT_GAME, 8));
        ASSERT_TRUE(Reset(EVENT_GAME));
        EXPECT_EQ(Meta().GetEventLevel(), level);
        EXPECT_EQ(Workshop().Score.Level(), level);
        EXPECT_EQ(Workshop().Money, GameModel::START_MONEY);
    }
    EXPECT_EQ(Pack(u"EventHarvest"_s)->Tokens, 4 + 1);
    ExpectAgreement();
    EXPECT_FALSE(Buy(u"EventPass3"_s));
}

TEST_F(Events, MedalsArePaidOnceAndAtTheVipRateOnlyForThatRank)
{
    PlayAs({.Level = 7, .Gems = 0, .Medals = 2});
    // The refusal must not use up the claim, as the ordinary one below still has to pay.
    EXPECT_FALSE(Claim(true));
    // Both claims succeed but only the first pays: the second round must find the same 30 gems and
    // 5 tokens.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(Claim(false));
        EXPECT_EQ(Gems(), 10 + 20);
        EXPECT_EQ(Record().Tokens.ValueOr(u"EventSky"_s), 2 + 3);
    }

    UseDevice(u"vip"_s);
    PlayAs({.Level = 7, .Gems = 0, .VipPoints = 1000, .Medals = 3});
    ASSERT_TRUE(Claim(true));
    // The first two medals bring 20 and 40 here against 10 and 20 at the ordinary rate, and the
    // third adds 80.
    EXPECT_EQ(Gems(), 20 + 40 + 80);
}

TEST_F(Events, TheNextRunOfTheSameEventStartsWithAnEmptyWorkshop)
{
    PlayAs({.Level = 7});
    Join();
    // So much money that any of it carried into the next run would break the limit of 1e3 below.
    Workshop().ReplaceMoney(1e20);
    Replay(21 * DAY);
    ASSERT_THAT(Phase(), Pair(u"Harvest3"_s, State::Running));
    // Either no workshop is open in the new run, or it is one that has just begun.
    EXPECT_TRUE(!Ingame::Instance->EventModel || Workshop().Money < 1e3);
    ExpectAgreement();
}

TEST_F(Events, AQuitInTheFrameOfJoiningLeavesTheNextRunFresh)
{
    // The quit's save is written at once and sent nowhere, so the server never hears of this run's workshop.
    PlayAs({.Level = 7});
    ASSERT_TRUE(Ingame::Instance->InitEventGame(false));
    Quit();
    Play();
    // This workshop came back from the save of the first quit, and the second quit saves it again
    // with the money in it.
    Workshop().ReplaceMoney(1e20);
    Quit();

    Replay(21 * DAY);
    ASSERT_THAT(Phase(), Pair(u"Harvest3"_s, State::Running));
    EXPECT_EQ(Ingame::Instance->EventModel, nullptr);
    Join();
    EXPECT_LT(Workshop().Money, 1e3);
    EXPECT_EQ(Workshop().EventRun, u"Harvest3"_s);
    // Loads the save once more, to see that the old run's money does not come back with it.
    Replay();
    EXPECT_LT(Workshop().Money, 1e3);
}

TEST_F(Events, AWorkshopSavedWithoutItsRunCarriesOnInTheRunningOne)
{
    PlayAs({.Level = 7});
    Join();
    Workshop().ReplaceMoney(5e6);
    Quit();

    {
        // As an older game wrote it, when a workshop knew its event by name alone.
        DataFolder device(Folder.path(), Clock);
        // The folder is held by device until this block ends, and Play cannot open it before that.
        auto wrapper = FromJsonText<SaveWrapper>(QString::fromUtf8(device.Read(SAVE_FILE).value()));
        Json workshop = ParseJson(UnpackText(wrapper.EventSavedata));
        ASSERT_EQ(workshop["EventRun"], "Harvest2");
        workshop.erase("EventRun");
        const QString json = JsonText(workshop);
        wrapper.EventSavedata = PackText(json);
        // The hash covers the unpacked text, so it has to be worked out again after the edit to
        // match the workshop that is written back.
        wrapper.EventVH4SH = wrapper.EventHash(json, HashForm::Local, Settings.HashSeed);
        device.Write(SAVE_FILE, ToJsonText(wrapper).toUtf8());
    }

    Play();
    ASSERT_NE(Ingame::Instance->EventModel, nullptr);
    EXPECT_GE(Workshop().Money, 5e6);
    EXPECT_EQ(Workshop().EventRun, u"Harvest2"_s);
}

TEST_F(Events, OnlyTheHighestRankGetsARequestedPack)
{
    // One point below the highest rank, and exactly on it.
    for (const int points : {4999, 5000}) {
        PlayAs({.Level = 7, .VipPoints = points});
        const double now = Core().Score.GetCurrentTime();
        Core().PremiumBoosterPack = Format(u"{0}-{1}-frost_1_booster-8", qint64(now), qint64(now + 7 * DAY));
        ASSERT_TRUE(Refresh());
        ASSERT_EQ(Pack(u"EventFrost"_s) != nullptr, points == 5000);
    }
    // The request is withdrawn first, so the pack seen after the restart is the one granted
    // earlier. Of its 7 days one has passed, which leaves 6, with a minute's allowance for the
    // time the test itself takes.
    Core().PremiumBoosterPack = QString();
    Replay(DAY);
    EXPECT_NEAR(Pack(u"EventFrost"_s)->RemainingTime, 6 * DAY, 60);
}

} // namespace
} // namespace wrenfall
