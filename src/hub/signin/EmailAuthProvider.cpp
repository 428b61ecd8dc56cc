#include "hub/signin/EmailAuthProvider.h"

#include "analytics/Tracking.h"
#include "analytics/TrackingManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"
#include "loca/Localization.h"
#include "platform/accounts/PasswordProof.h"
#include "platform/accounts/UserPool.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QRegularExpression>

namespace wrenfall {
namespace {

const QString UNHANDLED = u"EmailErrorUnhandled"_s;

/// The message key of a refusal, by the request that it answers: sign-up, sign-in, reset code, new password.
struct ErrorKeys {
    PoolFailure Failure;
    std::array<const char*, 4> Keys;
};

constexpr std::array<ErrorKeys, 8> ERROR_KEYS{{
    {PoolFailure::PasswordResetRequired,
     {"EmailErrorUnhandled", "EmailErrorPasswordResetRequired", "EmailErrorUnhandled", "EmailErrorUnhandled"}},
    {PoolFailure::UserNotConfirmed,
     {"EmailErrorUnhandled", "EmailErrorUserNotConfirmed", "EmailErrorUserNotConfirmed", "EmailErrorUserNotConfirmed"}},
    {PoolFailure::UserNotFound,
     {"EmailErrorUnhandled", "EmailErrorUserNotFound", "EmailErrorUserNotFound", "EmailErrorUserNotFound"}},
    {PoolFailure::InvalidPassword,
     {"EmailErrorBadPassword", "EmailErrorBadPassword", "EmailErrorUnhandled", "EmailErrorBadPassword"}},
    {PoolFailure::NotAuthorized,
     {"EmailErrorUnhandled", "EmailErrorBadPassword", "EmailErrorUnhandled", "EmailErrorBadPassword"}},
    {PoolFailure::CodeMismatch,
     {"EmailErrorUnhandled", "EmailErrorWrongPassword", "EmailErrorUnhandled", "EmailErrorWrongPassword"}},
    {PoolFailure::UsernameExists,
     {"EmailErrorEmailUsed", "EmailErrorUnhandled", "EmailErrorUnhandled", "EmailErrorUnhandled"}},
    {PoolFailure::CodeDeliveryFailure,
     {"EmailErrorEmailInvalid", "EmailErrorUnhandled", "EmailErrorUnhandled", "EmailErrorUnhandled"}},
}};

void Call(const EmailAuthProvider::Done& done)
{
    if (done)
        done();
}

Preferences& Prefs() { return *Preferences::Instance; }

/// Flips `flag` for as long as it lives.
class Busy {
public:
    explicit Busy(bool& flag) : flag(flag) { flag = true; }
    ~Busy() { flag = false; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    bool& flag;
};

} // namespace

EmailAuthProvider::EmailAuthProvider(UserPool& pool, Configuration configuration)
    : pool(pool), configuration(std::move(configuration))
{
}

EmailAuthProvider::~EmailAuthProvider() = default;

bool EmailAuthProvider::IsSignedIn() const
{
    return Prefs().HasKey(EMAIL_ID_TOKEN_PARAM) && Prefs().GetString(EMAIL_ID_TOKEN_PARAM) != EMAIL_ID_TOKEN_NONE_VALUE;
}

std::optional<AuthenticationLoginMethod> EmailAuthProvider::GetAuthenticationLogin()
{
    if (!IsSignedIn() || currentAccessToken.isEmpty())
        return std::nullopt;
    return AuthenticationLoginMethod{LoginMethod::EMAIL, Prefs().GetString(EMAIL_ID_TOKEN_PARAM), currentAccessToken};
}

void EmailAuthProvider::SignOut()
{
    Prefs().SetString(EMAIL_ID_TOKEN_PARAM, EMAIL_ID_TOKEN_NONE_VALUE);
    Prefs().DeleteKey(PLAYER_PREFS_EMAIL_KEY);
    Prefs().DeleteKey(PLAYER_PREFS_REFRESH_TOKEN);
    Prefs().Save();
    currentAccessToken.clear();
    username = QString();
}

void EmailAuthProvider::SignIn()
{
    const QString email = CurrentEmail;
    TrySignInRequest(
        email, GetHashString(CurrentPassword),
        [this] {
            ReportFinished(false);
            Log::Info(u"SignIn Fail!"_s);
        },
        [this, email](const QString& idToken, const QString& accessToken) {
            if (!email.isEmpty()) {
                username = MaskedAddress(email);
                Prefs().SetString(PLAYER_PREFS_EMAIL_KEY, username);
                Tracking::Manager().TrackEvent("SignInMail", "General", QString(), -1);
            }
            Prefs().SetString(EMAIL_ID_TOKEN_PARAM, idToken);
            Prefs().Save();
            currentAccessToken = accessToken;
            ReportFinished(true);
        });
}

void EmailAuthProvider::ReAddLogin()
{
    if (!Prefs().HasKey(PLAYER_PREFS_REFRESH_TOKEN)) {
        Log::Info(u"EmailAuthProvider: no refresh token was found"_s);
        ReportFinished(false);
        return;
    }
    username = Prefs().GetString(PLAYER_PREFS_EMAIL_KEY, u""_s);
    routines.Start(RunReAddLogin(Prefs().GetString(PLAYER_PREFS_REFRESH_TOKEN)));
}

Routine EmailAuthProvider::RunReAddLogin(QString refreshToken)
{
    Log::Info(u"EmailAuthProvider: signing in again"_s);
    PoolAuthRequest request{.AuthFlow = PoolFlow::REFRESH_TOKEN,
                            .ClientId = configuration.AppClientID,
                            .AuthParameters = {{u"REFRESH_TOKEN"_s, refreshToken}}};
    const PoolResult result = co_await pool.InitiateAuth(std::move(request));
    if (!result.Succeeded() || !result.Answer.AuthenticationResult) {
        Log::Warning(Format(u"EmailAuthProvider: signing in again failed: {0}", result.Message));
        // Only the pool's refusal ends the sign-in; without a connection the token is tried again next time.
        if (result.Failure != PoolFailure::Unreachable)
            SignOut();
        ReportFinished(false);
        co_return;
    }
    Prefs().SetString(EMAIL_ID_TOKEN_PARAM, result.Answer.AuthenticationResult->IdToken);
    Prefs().Save();
    currentAccessToken = result.Answer.AuthenticationResult->AccessToken;
    Log::Info(u"EmailAuthProvider: signed in again"_s);
    ReportFinished(true);
}

void EmailAuthProvider::TrySignupRequest(const QString& email, const QString& password, Done onFailure, Done onSuccess)
{
    routines.Start(RunSignUp(email, password, std::move(onFailure), std::move(onSuccess)));
}

Routine EmailAuthProvider::RunSignUp(QString email, QString password, Done onFailure, Done onSuccess)
{
    const Busy busy(syncInProgress);
    Log::Info(u"EmailAuthProvider: signing up"_s);
    PoolSignUpRequest request{
        .ClientId = configuration.AppClientID,
        .Username = email,
        .Password = GetHashString(password),
        .UserAttributes = {{u"email"_s, email}, {u"custom:language"_s, Localization::Instance->CurrentLanguage()}}};
    const PoolResult result = co_await pool.SignUp(std::move(request));
    if (!result.Succeeded())
        co_return Refuse(Request::SignUp, result, onFailure);
    Log::Info(u"EmailAuthProvider: signed up"_s);
    HandleError(u"EmailAuthTokenSent"_s, true);
    Call(onSuccess);
}

void EmailAuthProvider::TrySignInRequest(const QString& username, const QString& password, Done onFailure,
                                         SignedIn onSuccess)
{
    routines.Start(RunSignIn(username, password, std::move(onFailure), std::move(onSuccess)));
}

Routine EmailAuthProvider::RunSignIn(QString username, QString password, Done onFailure, SignedIn onSuccess)
{
    const Busy busy(syncInProgress);
    Log::Info(u"EmailAuthProvider: signing in"_s);
    const QString clientSecret = PasswordProof::NewSecret();
    const QString clientPublic = PasswordProof::PublicValue(clientSecret);

    PoolAuthRequest initiation{.AuthFlow = PoolFlow::PASSWORD_PROOF,
                               .ClientId = configuration.AppClientID,
                               .AuthParameters = {{u"USERNAME"_s, username}, {u"SRP_A"_s, clientPublic}}};
    const PoolResult challenge = co_await pool.InitiateAuth(std::move(initiation));
    if (!challenge.Succeeded())
        co_return Refuse(Request::SignIn, challenge, onFailure);

    const Dictionary<QString>& parameters = challenge.Answer.ChallengeParameters;
    const QString poolUser = parameters.ValueOr(u"USERNAME"_s);
    const QString secretBlock = parameters.ValueOr(u"SECRET_BLOCK"_s);
    const QString timestamp = Timestamp();
    const QByteArray key =
        PasswordProof::ClientKey(configuration.UserPoolName, poolUser, password, parameters.ValueOr(u"SALT"_s),
                                 clientSecret, clientPublic, parameters.ValueOr(u"SRP_B"_s));
    const QByteArray signature = PasswordProof::Signature(key, configuration.UserPoolName, poolUser,
                                                          QByteArray::fromBase64(secretBlock.toLatin1()), timestamp);
    if (signature.isEmpty())
        co_return Refuse(Request::SignIn,
                         {.Failure = PoolFailure::NotAuthorized, .Message = u"An unusable challenge"_s}, onFailure);

    PoolChallengeResponse response{
        .ChallengeName = challenge.Answer.ChallengeName,
        .ClientId = configuration.AppClientID,
        .ChallengeResponses = {{u"PASSWORD_CLAIM_SECRET_BLOCK"_s, secretBlock},
                               {u"PASSWORD_CLAIM_SIGNATURE"_s, QString::fromLatin1(signature.toBase64())},
                               {u"USERNAME"_s, username},
                               {u"TIMESTAMP"_s, timestamp}}};
    const PoolResult answer = co_await pool.RespondToAuthChallenge(std::move(response));
    if (!answer.Succeeded() || !answer.Answer.AuthenticationResult)
        co_return Refuse(Request::SignIn,
                         answer.Succeeded() ? PoolResult{.Failure = PoolFailure::Other, .Message = u"No tokens"_s}
                                            : answer,
                         onFailure);

    const PoolTokens& tokens = *answer.Answer.AuthenticationResult;
    Prefs().SetString(PLAYER_PREFS_REFRESH_TOKEN, tokens.RefreshToken);
    Prefs().Save();
    Log::Info(u"EmailAuthProvider: signed in"_s);
    if (onSuccess)
        onSuccess(tokens.IdToken, tokens.AccessToken);
}

void EmailAuthProvider::ForgotPassword(const QString& email, Done onFailure, Done onSuccess)
{
    routines.Start(RunForgotPassword(email, std::move(onFailure), std::move(onSuccess)));
}

Routine EmailAuthProvider::RunForgotPassword(QString email, Done onFailure, Done onSuccess)
{
    const Busy busy(syncInProgress);
    Log::Info(u"EmailAuthProvider: asking for a reset code"_s);
    PoolPasswordRequest request{.ClientId = configuration.AppClientID, .Username = email};
    const PoolResult result = co_await pool.ForgotPassword(std::move(request));
    if (!result.Succeeded())
        co_return Refuse(Request::ForgotPassword, result, onFailure);
    Call(onSuccess);
}

void EmailAuthProvider::ConfirmForgotPassword(const QString& email, const QString& confirmationCode,
                                              const QString& newPassword, Done onFailure, Done onSuccess)
{
    routines.Start(
        RunConfirmForgotPassword(email, confirmationCode, newPassword, std::move(onFailure), std::move(onSuccess)));
}

Routine EmailAuthProvider::RunConfirmForgotPassword(QString email, QString code, QString newPassword, Done onFailure,
                                                    Done onSuccess)
{
    const Busy busy(syncInProgress);
    Log::Info(u"EmailAuthProvider: setting a new password"_s);
    PoolPasswordRequest request{.ClientId = configuration.AppClientID,
                                .Username = email,
                                .ConfirmationCode = code,
                                .Password = GetHashString(newPassword)};
    const PoolResult result = co_await pool.ConfirmForgotPassword(std::move(request));
    if (!result.Succeeded())
        co_return Refuse(Request::NewPassword, result, onFailure);
    Call(onSuccess);
}

void EmailAuthProvider::HandleError(const QString& key, bool isInfo)
{
    ErrorMessage = key;
    ErrorDisplayed = !isInfo;
    InfoDisplayed = isInfo;
    Log::Info(u"EmailAuthProvider Error: "_s + key);
}

void EmailAuthProvider::Refuse(Request request, const PoolResult& result, const Done& onFailure)
{
    QString key = UNHANDLED;
    for (const ErrorKeys& row : ERROR_KEYS) {
        if (row.Failure == result.Failure)
            key = QString::fromLatin1(row.Keys[static_cast<std::size_t>(request)]);
    }
    HandleError(key, false);
    Log::Warning(Format(u"EmailAuthProvider: the pool refused: {0}", result.Message));
    Call(onFailure);
}

/// As the pool expects it: "Tue Dec 29 01:14:46 UTC 2026", in English whatever the player's language.
QString EmailAuthProvider::Timestamp() const
{
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(Engine::Instance->Clock.NowMs(), Qt::UTC);
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(now, u"ddd MMM d HH:mm:ss 'UTC' yyyy"_s);
}

bool EmailAuthProvider::IsValidPassword(const QString& password)
{
    static const QRegularExpression passwordRegex(u"^(?=.*[a-z])(?=.*[A-Z])(?=.*\\d)(?=.*[^\\da-zA-Z]).{8,}$"_s);
    return password.size() >= 6 && passwordRegex.match(password).hasMatch();
}

bool EmailAuthProvider::IsValidEmail(const QString& email)
{
    // A local part of printable characters, one "@", and a domain of labels.
    static const QRegularExpression address(
        u"^[^\\s@<>()\\[\\],;:\"\\\\]+@[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)*$"_s);
    return address.match(email).hasMatch();
}

QString EmailAuthProvider::GetHashString(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex()).toUpper();
}

QString EmailAuthProvider::MaskedAddress(const QString& email)
{
    const qsizetype at = email.indexOf(u'@');
    const qsizetype afterAt = email.size() - at - 1;
    const qsizetype head = at < 14 ? at / 2 : 6;
    const qsizetype tail = afterAt < 14 ? afterAt / 2 : 6;
    return email.left(head) + u"..."_s + email.right(tail);
}

} // namespace wrenfall
