/*
 * Reports a score through the leaderboards adapter before and after a Play Games sign-in, and
 * expects a refusal first and a success afterwards.
 */
#include "hub/PlatformManager.h"
#include "hub/signin/SocialAuthProvider.h"
#include "platform/accounts/SignInPrompt.h"
#include "shell/ShellTest.h"
#include "shell/hosts/WorkshopServiceAdapters.h"

namespace wrenfall {
namespace {

using Leaderboards = ShellTest;

TEST_F(Leaderboards, ScoresReachTheGameServicesOnlyOnceThePlayerHasSignedIn)
{
    Play();
    WorkshopLeaderboardsAdapter leaderboards;
    const QString level = leaderboards.LeaderboardIdForScore(ScoreType::Level);
    EXPECT_FALSE(level.isEmpty());
    EXPECT_TRUE(leaderboards.LeaderboardIdForScore(ScoreType::SecondsToCopperAge).isEmpty())
        << "only some scores have a leaderboard";

    // Empty until a callback comes, so a report that got no answer is not mistaken for one that
    // was refused.
    std::optional<bool> reported;
    EXPECT_FALSE(leaderboards.IsSignedIn());
    leaderboards.ReportScore(3, level, [&](bool success) { reported = success; });
    EXPECT_EQ(reported, false);

    PlatformManager::Instance->SocialSignIn(AuthProviderKey::PLAY_GAMES);
    ASSERT_TRUE(PassUntil([] { return SignInPrompt::Instance->IsPending.value(); }));
    SignInPrompt::Instance->Accept();
    ASSERT_TRUE(PassUntil([&] { return leaderboards.IsSignedIn(); }));
    // The refusal has left false in reported, so true can only come from this report; no frame
    // passes before the check, so the answer comes within the call.
    leaderboards.ReportScore(3, level, [&](bool success) { reported = success; });
    EXPECT_EQ(reported, true);
}

} // namespace
} // namespace wrenfall
