/*
 * Forwards names, achievements and scores to a Play Games client that is held by reference, so
 * providers built on the same client share its session: a sign-out by one ends it for the other
 * too.
 */
#pragma once

#include "hub/signin/SocialAuthProvider.h"
#include "platform/accounts/PlayGamesClient.h"

namespace wrenfall {

/// What the two providers on the one Play Games client have in common.
class PlayGamesAuthProvider : public SocialAuthProvider {
public:
    explicit PlayGamesAuthProvider(PlayGamesClient& client) : client(client) {}

    QString Username() const override { return client.IsAuthenticated() ? client.DisplayName() : QString(); }
    void OnAchievement() override { client.ShowAchievements(); }
    void OnLeaderboards() override { client.ShowLeaderboards(); }
    void ReportAchievement(const QString& id, double percent, std::function<void(bool)> answer) override
    {
        client.ReportAchievement(id, percent, std::move(answer));
    }
    void ReportScore(const QString& leaderboardId, int value, std::function<void(bool)> answer) override
    {
        client.ReportScore(leaderboardId, value, std::move(answer));
    }

protected:
    // Case matters: "canceled by user" counts as declined, "Canceled" does not.
    static bool IsDeclined(const QString& reason) { return reason.contains(u"canceled"); }

    PlayGamesClient& client;
};

} // namespace wrenfall
