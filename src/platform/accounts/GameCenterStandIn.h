#pragma once

#include "platform/accounts/GameCenterClient.h"
#include "platform/accounts/LocalProfile.h"

namespace wrenfall {

/// Stands in for Game Center with a local profile. Only the real service can sign for a player, so the stand-in has
/// a sample signature for developers, and none for anyone else.
class GameCenterStandIn final : public GameCenterClient {
public:
    GameCenterStandIn(SignInPrompt& prompt, bool isDevelopment)
        : profile(u"Game Center"_s, prompt), isDevelopment(isDevelopment)
    {
    }

    void Authenticate(std::function<void(bool)> answer) override { profile.SignIn(std::move(answer)); }
    bool IsAuthenticated() const override { return profile.IsSignedIn(); }
    User LocalUser() const override { return {LocalProfile::PLAYER_NAME, profile.Id(), {}}; }
    void GenerateIdentityVerificationSignature(std::function<void(bool, const QString&)> answer) override;

    void ShowAchievements() override { profile.ExplainMissingScreen(); }
    void ShowLeaderboards() override { profile.ExplainMissingScreen(); }

private:
    LocalProfile profile;
    bool isDevelopment;
    LateAnswers answers;
};

} // namespace wrenfall
