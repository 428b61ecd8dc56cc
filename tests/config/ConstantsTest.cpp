/*
 * Checks which value a setting takes from the served configuration, the stored preferences and the
 * built-in defaults, and when a change reaches the reader. Each test scripts the answer of
 * /config, builds a Constants with Fetched() and then reads values by key. A later answer counts
 * only after RefreshRemoteConfig() and a frame, or once Fetched() has built a new instance. The
 * preferences are shared by the instances of one test, so a value stored under the first is still
 * there for the second.
 */
#include "config/Constants.h"
#include "config/RemoteSetting.h"

#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

class ConstantsTest : public testing::Test, public TestEngine {
protected:
    Constants& Fetched()
    {
        // A second call in one test destroys the former instance first, so references to it from
        // an earlier call must not be used any more.
        constants.emplace();
        constants->TrackVariant = [this](const QString& name, const QString& variant) {
            tracked << name + u'=' + variant;
        };
        // Ready has to come even when /config never answers, as one test stalls it, so the limit
        // must outlast the wait that the fetch allows itself.
        EXPECT_TRUE(PassUntil([&] { return constants->Ready; }, 6));
        return *constants;
    }

    QStringList tracked;
    std::optional<Constants> constants;
};

TEST_F(ConstantsTest, LiveValuesFollowTheServiceAndFallBackToTheDefaults)
{
    // One usable number, one empty text and one text where a number belongs: the last two give way
    // to the defaults, "US" and 3.
    Http.On("/config", 200, R"({"CPM": 2.5, "Country": "", "FavorMissionRank": "many"})");
    Constants& remote = Fetched();
    EXPECT_EQ(remote.GetRemoteDouble("CPM", true, false), 2.5);
    EXPECT_EQ(remote.GetRemoteString("Country", true, false), "US");
    EXPECT_EQ(remote.GetRemoteLong("FavorMissionRank", true, false), 3);
    EXPECT_TRUE(remote.GetRemoteString("Unknown", true, false).isNull());
    EXPECT_THAT(remote.GetRemoteList("Unknown"), testing::IsEmpty());
    EXPECT_TRUE(remote.GetBool(Constants::Type::IAPEnabled));

    Http.On("/config", 200, R"({"CPM": 4})");
    remote.RefreshRemoteConfig();
    Frame();
    EXPECT_EQ(remote.Version, 1);
    EXPECT_EQ(remote.GetRemoteDouble("CPM", true, false), 4);
    EXPECT_THAT(tracked, testing::IsEmpty());
}

TEST_F(ConstantsTest, AValueFixedForANewPlayerStays)
{
    Http.On("/config", 200, R"({"ConfirmationNeeded": false})");
    // With false as the second argument the served false is passed over: the default true comes
    // back and nothing is stored.
    EXPECT_TRUE(Fetched().GetRemoteBool("ConfirmationNeeded", false, true));
    EXPECT_FALSE(Preferences::Instance->HasKey("ConfirmationNeeded"));

    EXPECT_FALSE(constants->GetRemoteBool("ConfirmationNeeded", true, true));
    EXPECT_EQ(Preferences::Instance->GetString("ConfirmationNeeded"), "False");
    EXPECT_THAT(tracked, testing::ElementsAre("ConfirmationNeededSet=A"));

    Http.On("/config", 200, R"({"ConfirmationNeeded": true})");
    // The new instance is served true, but the stored "False" wins.
    EXPECT_FALSE(Fetched().GetRemoteBool("ConfirmationNeeded", false, true));
}

TEST_F(ConstantsTest, AValueReadEveryFrameFollowsEachChangeOfItsTextAndEachTypeReadsItsOwn)
{
    Http.On("/config", 200, R"({})");
    Constants& remote = Fetched();
    Preferences& stored = *Preferences::Instance;
    // Going back to "True" would expose a reader that keeps an outdated result, and the repeated
    // reads cover the frames without a change.
    for (const char* text : {"True", "False", "True"}) {
        stored.SetString("ProbeFlag", text);
        for (int frame = 0; frame < 3; ++frame)
            EXPECT_EQ(remote.GetRemoteBool("ProbeFlag", false, false), text == std::string_view("True")) << text;
    }
    stored.SetString("ProbeCount", "7");
    stored.SetString("ProbeRate", "7");
    EXPECT_EQ(remote.GetRemoteLong("ProbeCount", false, false), 7);
    EXPECT_EQ(remote.GetRemoteDouble("ProbeRate", false, false), 7.0);
    // The same key is read as a number and as text, so a result kept for one type must not be
    // handed to the other.
    EXPECT_EQ(remote.GetRemoteString("ProbeRate", false, false), "7");
    stored.SetString("ProbeCount", "many");
    EXPECT_EQ(remote.GetRemoteLong("ProbeCount", false, false), 0) << "no number and no default";
}

TEST_F(ConstantsTest, ASettingKeptBetweenReadsFollowsEachFetchEachChangeOfThePreferencesAndANewService)
{
    Http.On("/config", 200, R"({"CPM": 2.5})");
    Fetched();
    // Both settings are made once and read through all the changes below, since a kept value is
    // what could go stale.
    RemoteSetting<double> live{u"CPM"_s, true};
    RemoteSetting<double> fixed{u"ProbeRate"_s, false};
    Preferences& stored = *Preferences::Instance;
    stored.SetString("ProbeRate", "7");
    EXPECT_EQ(live.Value(), 2.5);
    EXPECT_EQ(fixed.Value(), 7);

    stored.SetString("ProbeRate", "8");
    EXPECT_EQ(fixed.Value(), 8);
    stored.DeleteKey("ProbeRate");
    EXPECT_EQ(fixed.Value(), 0) << "no default";

    Http.On("/config", 200, R"({"CPM": 4})");
    constants->RefreshRemoteConfig();
    Frame();
    EXPECT_EQ(live.Value(), 4);

    Http.On("/config", 200, R"({"CPM": 6})");
    Fetched();
    EXPECT_EQ(live.Value(), 6) << "a new instance";
}

TEST_F(ConstantsTest, AfterAFailedFirstFetchTheSessionStaysOnTheDefaults)
{
    Http.Stall("/config");
    Constants& remote = Fetched();

    Http.On("/config", 200, R"({"CPM": 4})");
    remote.RefreshRemoteConfig();
    Frame();
    // 10 is the default: the later answer of 4 is not taken up after the failed start.
    EXPECT_EQ(remote.GetRemoteDouble("CPM", true, false), 10);
}

} // namespace
} // namespace wrenfall
