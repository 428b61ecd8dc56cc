#pragma once

#include "hub/signin/SocialAuthProvider.h"

namespace wrenfall {

class KynManager;

/// Puts the hub account that this device used last into every login, so that the hub finds it again.
class KynAuthProvider final : public SocialAuthProvider {
public:
    static inline const QString VESSAHUB_USER_ID = u"VESSAHUB_USER_ID"_s;
    static inline const QString VESSAHUB_AUTH_TOKEN = u"VESSAHUB_AUTH_TOKEN"_s;

    explicit KynAuthProvider(KynManager& hub) : hub(hub) {}

    void Start() override;
    void ReAddLogin() override { ReportFinished(true); }
    void SignIn() override { ReportFinished(true); }
    void SignOut() override {}

    QString Username() const override;
    bool IsSignedIn() const override;
    /// Always gives one: with an empty id, the hub makes a new account.
    std::optional<AuthenticationLoginMethod> GetAuthenticationLogin() override;

private:
    KynManager& hub;
    Subscription userAvailable;
};

} // namespace wrenfall
