/*
 * Keeps e-mail accounts and signs them in by an SRP password proof, so that a sign-in never sends
 * the password itself. `InitiateAuth` either stores a challenge, which `RespondToAuthChallenge`
 * checks and trades for tokens, or renews a session from a refresh token. `ForgotPassword` mails a
 * code to the outbox, and `ConfirmForgotPassword` accepts it for a new password. All state between
 * requests lives in the pool tables, where tokens, codes and secret blocks are stored as hashes.
 * Handlers refuse by throwing `PoolError`, which `AsPool` turns into the pool's JSON answer.
 */
#include "backend/pool/UserPoolRoutes.h"

#include "backend/Router.h"
#include "backend/storage/Database.h"
#include "backend/storage/Secrets.h"
#include "engine/Log.h"
#include "engine/data/Json.h"
#include "platform/accounts/PasswordProof.h"
#include "platform/accounts/UserPoolRecords.h"

#include <QDateTime>
#include <QFile>

#include <openssl/crypto.h>

namespace wrenfall::backend {
namespace {

// The time a client has between receiving a challenge and answering it.
constexpr qint64 CHALLENGE_MS = 5 * 60 * SECOND_MS;
constexpr qint64 SESSION_MS = HOUR_MS;
// A refresh does not extend this: thirty days after the password sign-in, the player must give the
// password again.
constexpr qint64 REFRESH_MS = 30 * DAY_MS;
constexpr qint64 CODE_MS = HOUR_MS;
/// Wrong tries that void a reset code: six digits must not be guessed by trying them all.
constexpr int CODE_TRIES = 5;

// The kind is stored with each token and matched on lookup, so a refresh token cannot pass for an
// access token or the reverse.
const QString ID_TOKEN = u"id"_s;
const QString ACCESS_TOKEN = u"access"_s;
const QString REFRESH_TOKEN = u"refresh"_s;

/// A refusal in the pool's own form, which names its kind.
class PoolError : public std::exception {
public:
    // The reason is kept as a bare pointer, so it must outlive the exception; string literals do.
    PoolError(PoolFailure failure, const char* reason, bool keepsWrites = false)
        : Failure(failure), Reason(reason), KeepsWrites(keepsWrites)
    {
    }
    const char* what() const noexcept override { return Reason; }

    PoolFailure Failure;
    const char* Reason;
    /// What the request wrote stands, as a counted wrong try must.
    bool KeepsWrites;
};

// Throws with `KeepsWrites` left false. A refusal whose writes must stand has to throw `PoolError`
// itself, as `CountWrongCode` does.
void Expect(bool condition, PoolFailure failure, const char* reason)
{
    if (!condition)
        throw PoolError(failure, reason);
}

// Each pool route starts here, so a request with a foreign client id is refused before it touches
// the database.
template <class Request>
Request Read(const Call& call)
{
    auto request = FromJson<Request>(call.Request.JsonBody());
    Expect(request.ClientId == call.Settings.UserPoolClientId, PoolFailure::NotAuthorized,
           "This client is not known to the pool");
    return request;
}

/// Addresses are told apart without regard to case.
QString UserNamed(const Call& call, const QString& username)
{
    return call.Database.FindValue("SELECT pool_user FROM pool_users WHERE username = ?", {username.toLower()});
}

// Only the hash is stored, so the returned text is the one chance to hand the token out. The
// expiry is an absolute time in milliseconds.
QString IssueToken(const Call& call, const QString& poolUser, const QString& kind, qint64 lifetimeMs)
{
    const QString token = NewToken();
    call.Database.Run("INSERT INTO pool_tokens VALUES (?, ?, ?, ?)",
                      {HashOfToken(token), poolUser, kind, ToText(call.NowMs + lifetimeMs)});
    return token;
}

// Null for an empty, unknown or expired token, and for a token of another kind.
QString UserOfToken(const Call& call, const QString& token, const QString& kind)
{
    if (token.isEmpty())
        return {};
    // The time is bound as text. The CAST gives the comparison integer affinity, so SQLite
    // compares numbers; as text, "9" would rank above "10". A token whose expiry equals the
    // present moment is already void.
    return call.Database.FindValue(
        "SELECT pool_user FROM pool_tokens WHERE token_hash = ? AND kind = ? AND CAST(expires AS INTEGER) > ?",
        {HashOfToken(token), kind, ToText(call.NowMs)});
}

// Leaves the refresh token unset; only a password sign-in adds one.
PoolTokens Session(const Call& call, const QString& poolUser)
{
    return {IssueToken(call, poolUser, ID_TOKEN, SESSION_MS), IssueToken(call, poolUser, ACCESS_TOKEN, SESSION_MS)};
}

WebAnswer Answer(const PoolAnswer& answer) { return WebAnswer::FromJson(ToJson(answer)); }

/// The mail that a real pool would send, for the player to read in the outbox.
void Mail(const Call& call, const QString& to, const QString& subject, const QString& text)
{
    QFile outbox(call.Settings.OutboxPath);
    // The empty path is tested first, so that no open is tried without an outbox. The owner-only
    // permissions apply when the file is created, since the letters can hold reset codes.
    Expect(!call.Settings.OutboxPath.isEmpty()
               && outbox.open(QIODevice::Append | QIODevice::Text, QFile::ReadOwner | QFile::WriteOwner),
           PoolFailure::CodeDeliveryFailure, "The letter could not be sent");
    const QString date = QDateTime::fromMSecsSinceEpoch(call.NowMs, Qt::UTC).toString(Qt::ISODate);
    outbox.write(Format(u"Date: {0}\nTo: {1}\nSubject: {2}\n\n{3}\n\n", date, to, subject, text).toUtf8());
}

void StorePassword(const Call& call, const QString& poolUser, const QString& password)
{
    // Counts UTF-16 units, so a character outside the basic plane counts as two.
    Expect(password.size() >= 8, PoolFailure::InvalidPassword, "The password is too short");
    const QString salt = PasswordProof::NewSalt();
    // The pool's name and the user's id go into the verifier, so a stored one matches only while
    // both stay the same. Each change of password also takes a new salt.
    call.Database.Run("UPDATE pool_users SET salt = ?, verifier = ? WHERE pool_user = ?",
                      {salt, PasswordProof::Verifier(call.Settings.UserPoolName, poolUser, password, salt), poolUser});
}

WebAnswer SignUp(const Call& call)
{
    const auto request = Read<PoolSignUpRequest>(call);
    Expect(request.Username.contains(u'@'), PoolFailure::CodeDeliveryFailure, "The address cannot receive mail");
    // Without this check, the UNIQUE column would still stop a second account, but as a database
    // failure instead of the pool's own refusal.
    Expect(UserNamed(call, request.Username).isNull(), PoolFailure::UsernameExists, "The address has an account");

    const QString poolUser = NewId();
    // Salt and verifier start empty because the columns allow no null, and `StorePassword` fills
    // them below. It also judges the password's length, so a short one is refused only after this
    // insert.
    call.Database.Run("INSERT INTO pool_users VALUES (?, ?, '', '', ?)",
                      {poolUser, request.Username.toLower(), request.UserAttributes.ValueOr(u"custom:language"_s)});
    StorePassword(call, poolUser, request.Password);
    Mail(call, request.Username, u"Welcome to Wrenfall"_s,
         u"Your account is ready. Sign in with this address and your password."_s);
    return Answer({});
}

// First half of the proof: takes the client's public number, answers with the server's, and stores
// what the second request needs to reach the same key.
WebAnswer BeginPasswordProof(const Call& call, const PoolAuthRequest& request)
{
    const QString clientPublic = request.AuthParameters.ValueOr(u"SRP_A"_s);
    const auto rows = call.Database.Run("SELECT pool_user, salt, verifier FROM pool_users WHERE username = ?",
                                        {request.AuthParameters.ValueOr(u"USERNAME"_s).toLower()});
    Expect(!rows.empty(), PoolFailure::UserNotFound, "There is no such user");
    Expect(!clientPublic.isEmpty(), PoolFailure::NotAuthorized, "The proof lacks its first number");

    const QString& poolUser = rows[0][0];
    const QString serverSecret = PasswordProof::NewSecret();
    const QString serverPublic = PasswordProof::ServerPublicValue(rows[0][2], serverSecret);
    // The token's hex digits are turned back into raw bytes and sent as Base64. The client signs
    // those bytes, and the table keeps only the hash of the Base64 text.
    const QString secretBlock = QString::fromLatin1(QByteArray::fromHex(NewToken().toLatin1()).toBase64());
    call.Database.Run("INSERT INTO pool_challenges VALUES (?, ?, ?, ?, ?, ?)",
                      {HashOfToken(secretBlock), poolUser, serverSecret, clientPublic, serverPublic,
                       ToText(call.NowMs + CHALLENGE_MS)});
    // USERNAME carries the pool's id, not the address, because the signature is computed over that
    // id.
    return Answer({.ChallengeName = PoolFlow::PASSWORD_VERIFIER,
                   .ChallengeParameters = {{u"USERNAME"_s, poolUser},
                                           {u"SALT"_s, rows[0][1]},
                                           {u"SRP_B"_s, serverPublic},
                                           {u"SECRET_BLOCK"_s, secretBlock}}});
}

WebAnswer Refresh(const Call& call, const PoolAuthRequest& request)
{
    const QString poolUser = UserOfToken(call, request.AuthParameters.ValueOr(u"REFRESH_TOKEN"_s), REFRESH_TOKEN);
    Expect(!poolUser.isNull(), PoolFailure::NotAuthorized, "The refresh token is not valid");
    // The client keeps its present refresh token, as this answer brings no new one.
    return Answer({.AuthenticationResult = Session(call, poolUser)});
}

WebAnswer InitiateAuth(const Call& call)
{
    const auto request = Read<PoolAuthRequest>(call);
    if (request.AuthFlow == PoolFlow::PASSWORD_PROOF)
        return BeginPasswordProof(call, request);
    Expect(request.AuthFlow == PoolFlow::REFRESH_TOKEN, PoolFailure::Other, "There is no such flow");
    return Refresh(call, request);
}

/// A challenge answers once.
WebAnswer RespondToAuthChallenge(const Call& call)
{
    const auto request = Read<PoolChallengeResponse>(call);
    const Dictionary<QString>& responses = request.ChallengeResponses;
    const QString secretBlock = responses.ValueOr(u"PASSWORD_CLAIM_SECRET_BLOCK"_s);
    const auto rows = call.Database.Run("SELECT pool_user, server_secret, client_public, server_public, expires "
                                        "FROM pool_challenges WHERE secret_block = ?",
                                        {HashOfToken(secretBlock)});
    // The test for a row must stay ahead of `rows[0]`, which does not exist for an unknown block.
    Expect(request.ChallengeName == PoolFlow::PASSWORD_VERIFIER && !rows.empty()
               && rows[0][4].toLongLong() > call.NowMs,
           PoolFailure::NotAuthorized, "The challenge is unknown or has expired");
    const QStringList& challenge = rows[0];
    const QString& poolUser = challenge[0];
    const QString verifier = call.Database.FindValue("SELECT verifier FROM pool_users WHERE pool_user = ?", {poolUser});

    // Rebuilds the shared key from the verifier and the numbers stored by `BeginPasswordProof`. A
    // client that knows the password reaches the same key, so equal signatures prove it.
    const QByteArray key = PasswordProof::ServerKey(verifier, challenge[1], challenge[2], challenge[3]);
    const QByteArray expected =
        PasswordProof::Signature(key, call.Settings.UserPoolName, poolUser,
                                 QByteArray::fromBase64(secretBlock.toLatin1()), responses.ValueOr(u"TIMESTAMP"_s));
    const QByteArray given = QByteArray::fromBase64(responses.ValueOr(u"PASSWORD_CLAIM_SIGNATURE"_s).toLatin1());
    // An empty expected signature is refused first, as it would equal an empty one from the
    // client. The sizes must agree before `CRYPTO_memcmp`, which reads the same number of bytes
    // from both and takes no less time when they differ early.
    Expect(!expected.isEmpty() && given.size() == expected.size()
               && CRYPTO_memcmp(given.constData(), expected.constData(), static_cast<std::size_t>(given.size())) == 0,
           PoolFailure::NotAuthorized, "Incorrect username or password");
    // Spends the challenge in the request that issues the tokens: sending the same response again
    // finds no row and is refused above.
    call.Database.Run("DELETE FROM pool_challenges WHERE secret_block = ?", {HashOfToken(secretBlock)});

    PoolTokens tokens = Session(call, poolUser);
    tokens.RefreshToken = IssueToken(call, poolUser, REFRESH_TOKEN, REFRESH_MS);
    return Answer({.AuthenticationResult = tokens});
}

WebAnswer ForgotPassword(const Call& call)
{
    const auto request = Read<PoolPasswordRequest>(call);
    const QString poolUser = UserNamed(call, request.Username);
    Expect(!poolUser.isNull(), PoolFailure::UserNotFound, "There is no such user");

    const QString code = NewCode();
    // A user has one row here, so a new code replaces the old one. `misses` is not listed and
    // returns to its default of 0, which gives the new code its full number of tries.
    call.Database.Run("INSERT OR REPLACE INTO pool_codes (pool_user, code_hash, expires) VALUES (?, ?, ?)",
                      {poolUser, HashOfToken(code), ToText(call.NowMs + CODE_MS)});
    Mail(call, request.Username, u"Your Wrenfall reset code"_s,
         Format(u"Enter this code in the game to choose a new password: {0}", code));
    return Answer({});
}

/// Counts a wrong try at a reset code, and voids the code at the last one. Either way the refusal keeps the count.
[[noreturn]] void CountWrongCode(const Call& call, const QString& poolUser, int misses)
{
    // `misses` already includes the present try: 1 to 4 are stored, and the fifth deletes the
    // code.
    if (misses < CODE_TRIES) {
        call.Database.Run("UPDATE pool_codes SET misses = ? WHERE pool_user = ?", {ToText(misses), poolUser});
        // The last argument keeps the update although the request is refused; otherwise the count
        // would never grow.
        throw PoolError(PoolFailure::CodeMismatch, "The code is wrong or has expired", true);
    }
    call.Database.Run("DELETE FROM pool_codes WHERE pool_user = ?", {poolUser});
    throw PoolError(PoolFailure::CodeMismatch, "The code was tried too often; ask for a new one", true);
}

WebAnswer ConfirmForgotPassword(const Call& call)
{
    const auto request = Read<PoolPasswordRequest>(call);
    const QString poolUser = UserNamed(call, request.Username);
    Expect(!poolUser.isNull(), PoolFailure::UserNotFound, "There is no such user");
    // An expired code is filtered out here, so it is answered like one that was never asked for
    // and counts no try.
    const auto codes = call.Database.Run(
        "SELECT code_hash, misses FROM pool_codes WHERE pool_user = ? AND CAST(expires AS INTEGER) > ?",
        {poolUser, ToText(call.NowMs)});
    Expect(!codes.empty(), PoolFailure::CodeMismatch, "The code is wrong or has expired");
    // `CountWrongCode` always throws, so nothing below runs with a wrong code. With 2 misses
    // stored, it is called with 3.
    if (codes[0][0] != HashOfToken(request.ConfirmationCode))
        CountWrongCode(call, poolUser, codes[0][1].toInt() + 1);

    // Comes before the code is deleted: a password that is too short throws here, and the player
    // can use the same code again.
    StorePassword(call, poolUser, request.Password);
    call.Database.Run("DELETE FROM pool_codes WHERE pool_user = ?", {poolUser});
    // A new password ends every sign-in that the old one began.
    call.Database.Run("DELETE FROM pool_tokens WHERE pool_user = ?", {poolUser});
    return Answer({});
}

// Catches `PoolError` alone; a database failure passes through to whoever called the route.
Router::Route AsPool(WebAnswer (*route)(const Call&))
{
    return [route](const Call& call) {
        try {
            return route(call);
        } catch (const PoolError& error) {
            Log::Info(Format(u"Backend: the user pool refused: {0}", error.what()));
            // Each refusal has the same HTTP status, so a client tells them apart by the kind in
            // the body.
            WebAnswer answer = WebAnswer::FromJson(ToJson(PoolRefusal{ToText(error.what()), ToText(error.Failure)}),
                                                   Status::Malformed);
            answer.KeepsWrites = error.KeepsWrites;
            return answer;
        }
    };
}

} // namespace

void AddUserPoolRoutes(Router& router)
{
    // The star takes the region, which no handler reads.
    router.Add("POST", u"/pool/*/signup"_s, AsPool(SignUp));
    router.Add("POST", u"/pool/*/initiateauth"_s, AsPool(InitiateAuth));
    router.Add("POST", u"/pool/*/respondtoauthchallenge"_s, AsPool(RespondToAuthChallenge));
    router.Add("POST", u"/pool/*/forgotpassword"_s, AsPool(ForgotPassword));
    router.Add("POST", u"/pool/*/confirmforgotpassword"_s, AsPool(ConfirmForgotPassword));
}

QString PoolUserOfTokens(const Call& call, const QString& idToken, const QString& accessToken)
{
    const QString poolUser = UserOfToken(call, idToken, ID_TOKEN);
    // The null test matters: two unknown tokens would both give null and so appear to agree.
    return !poolUser.isNull() && poolUser == UserOfToken(call, accessToken, ACCESS_TOKEN) ? poolUser : QString();
}

} // namespace wrenfall::backend
