#pragma once

#include "engine/time/Routine.h"
#include "hub/signin/SocialAuthProvider.h"

#include <functional>

namespace wrenfall {

class UserPool;
struct PoolResult;

/// Accounts of an e-mail address and a password, kept by the user pool. The pool never sees the password as typed:
/// whatever is sent in its place is `GetHashString` of it, and the accounts that exist hold passwords of that form.
///
/// A sign-in proves the password without sending it, and leaves a refresh token with which the next start signs in
/// again. Its outcomes reach the e-mail screens as a message key in `ErrorMessage`.
class EmailAuthProvider final : public SocialAuthProvider {
public:
    static inline const QString EMAIL_ID_TOKEN_PARAM = u"EMAIL_ID"_s;
    static inline const QString EMAIL_ID_TOKEN_NONE_VALUE = u"NONE"_s;
    static inline const QString PLAYER_PREFS_EMAIL_KEY = u"EMAIL_SHORT"_s;
    static inline const QString PLAYER_PREFS_REFRESH_TOKEN = u"EMAIL_REFRESH_TOKEN"_s;

    /// Of the build.
    struct Configuration {
        /// 26 lower-case letters and digits, sent with every request.
        QString AppClientID;
        /// The pool's 9-character id suffix, which the password proof includes.
        QString UserPoolName;
    };

    using Done = std::function<void()>;
    using SignedIn = std::function<void(const QString& idToken, const QString& accessToken)>;

    EmailAuthProvider(UserPool& pool, Configuration configuration);
    ~EmailAuthProvider() override;

    /// The screen copies its fields in here every frame.
    QString CurrentEmail = u""_s;
    QString CurrentPassword = u""_s;
    /// A message key waits in `ErrorMessage`, as an error or as news. The screens show and clear it.
    bool ErrorDisplayed = false;
    bool InfoDisplayed = false;
    QString ErrorMessage;

    void Start() override { ReAddLogin(); }
    void ReAddLogin() override;
    void SignIn() override;
    void SignOut() override;

    QString Username() const override { return username; }
    bool IsSignedIn() const override;
    bool SyncInProgress() const override { return syncInProgress; }
    /// Only once a sign-in of this run has handed out an access token.
    std::optional<AuthenticationLoginMethod> GetAuthenticationLogin() override;
    QString PreferenceKey() const { return EMAIL_ID_TOKEN_PARAM; }

    void TrySignupRequest(const QString& email, const QString& password, Done onFailure, Done onSuccess);
    /// The exchange alone: `password` is sent as it is given.
    void TrySignInRequest(const QString& username, const QString& password, Done onFailure, SignedIn onSuccess);
    void ForgotPassword(const QString& email, Done onFailure, Done onSuccess);
    void ConfirmForgotPassword(const QString& email, const QString& confirmationCode, const QString& newPassword,
                               Done onFailure, Done onSuccess);

    /// Eight characters at least, with a lower-case and an upper-case letter, a digit and one that is none of these.
    static bool IsValidPassword(const QString& password);
    static bool IsValidEmail(const QString& email);
    /// The MD5 digest of the text's UTF-8 bytes, in 32 upper-case hexadecimal digits.
    static QString GetHashString(const QString& text);
    /// What the player's name shows of the address: its start, "..." and its end.
    static QString MaskedAddress(const QString& email);

private:
    enum class Request { SignUp, SignIn, ForgotPassword, NewPassword };

    void HandleError(const QString& key, bool isInfo);
    void Refuse(Request request, const PoolResult& result, const Done& onFailure);
    QString Timestamp() const;

    Routine RunSignUp(QString email, QString password, Done onFailure, Done onSuccess);
    Routine RunSignIn(QString username, QString password, Done onFailure, SignedIn onSuccess);
    Routine RunReAddLogin(QString refreshToken);
    Routine RunForgotPassword(QString email, Done onFailure, Done onSuccess);
    Routine RunConfirmForgotPassword(QString email, QString code, QString newPassword, Done onFailure, Done onSuccess);

    UserPool& pool;
    const Configuration configuration;
    QString username;
    /// Of the current sign-in; kept in memory only.
    QString currentAccessToken;
    bool syncInProgress = false;
    Routines routines;
};

} // namespace wrenfall
