#pragma once

#include "engine/data/Dictionary.h"
#include "platform/accounts/LocalProfile.h"
#include "platform/accounts/PlayGamesClient.h"

#include <QStringList>

namespace wrenfall {

/// Stands in for Play Games with a local profile. At the start it only resumes an earlier sign-in, and never asks.
class PlayGamesStandIn final : public PlayGamesClient {
public:
    explicit PlayGamesStandIn(SignInPrompt& prompt) : profile(u"Google Play Games"_s, prompt) {}

    void Initialize(const Configuration& configuration) override { wanted = configuration.Wanted; }
    void Activate() override {}
    void Authenticate(Occasion occasion, std::function<void(bool, const QString&)> answer) override;
    void SignOut() override;

    bool IsAuthenticated() const override { return !credential.isNull(); }
    QString PlayerId() const override { return profile.Id(); }
    QString DisplayName() const override { return LocalProfile::PLAYER_NAME; }
    QString ServerAuthCode() const override { return wanted == Credential::ServerAuthCode ? credential : QString(); }
    QString IdToken() const override { return wanted == Credential::IdToken ? credential : QString(); }
    void RequestAnotherServerAuthCode(std::function<void(const QString&)> answer) override;

    void ShowAchievements() override { profile.ExplainMissingScreen(); }
    void ShowLeaderboards() override { profile.ExplainMissingScreen(); }
    /// Keeps what was completed while signed in.
    void ReportAchievement(const QString& id, double percent, std::function<void(bool)> answer) override
    {
        if (IsAuthenticated() && percent >= 100 && !CompletedAchievements.contains(id))
            CompletedAchievements << id;
        answer(IsAuthenticated());
    }

    /// Keeps each leaderboard's best score while signed in.
    void ReportScore(const QString& leaderboardId, int value, std::function<void(bool)> answer) override
    {
        if (IsAuthenticated())
            BestScores[leaderboardId] = std::max(BestScores.ValueOr(leaderboardId, value), value);
        answer(IsAuthenticated());
    }

    QStringList CompletedAchievements;
    Dictionary<int> BestScores;

private:
    LocalProfile profile;
    Credential wanted = Credential::ServerAuthCode;
    /// From this run's first authentication until a sign-out.
    QString credential;
    LateAnswers answers;
};

} // namespace wrenfall
