/*
 * Sends the user pool's calls as JSON over HTTP and turns each reply into a result with either an
 * answer or a failure and its message. The public calls differ only in path and request type; they
 * all go through Post, and Read sorts the reply. One table translates failure kinds to and from
 * text.
 */
#include "platform/accounts/UserPool.h"

#include "engine/data/Json.h"
#include "engine/io/Http.h"

#include <array>

namespace wrenfall {
namespace {

constexpr double TIMEOUT_SECONDS = 15;

// The size is written out and must grow with the rows; a size too large would leave entries with a
// null name. Unreachable has no row, so ToText gives "Other" for it.
constexpr std::array<std::pair<PoolFailure, const char*>, 8> KINDS{{
    {PoolFailure::PasswordResetRequired, "PasswordResetRequired"},
    {PoolFailure::UserNotConfirmed, "UserNotConfirmed"},
    {PoolFailure::UserNotFound, "UserNotFound"},
    {PoolFailure::InvalidPassword, "InvalidPassword"},
    {PoolFailure::NotAuthorized, "NotAuthorized"},
    {PoolFailure::CodeMismatch, "CodeMismatch"},
    {PoolFailure::UsernameExists, "UsernameExists"},
    {PoolFailure::CodeDeliveryFailure, "CodeDeliveryFailure"},
}};

PoolResult Failed(PoolFailure failure, QString message) { return {.Failure = failure, .Message = std::move(message)}; }

PoolResult Read(const HttpResponse& response)
{
    // Comes first, since the steps below take the body for the pool's own JSON.
    if (response.IsNetworkError())
        return Failed(PoolFailure::Unreachable, response.NetworkError);
    try {
        if (!response.IsSuccess()) {
            const auto refusal = FromJsonText<PoolRefusal>(response.Body);
            return Failed(PoolFailureFromText(refusal.kind), refusal.errorMessage);
        }
        return {.Answer = FromJsonText<PoolAnswer>(response.Body)};
    } catch (const JsonError& error) {
        // Reached when the body of a success or of a refusal is not the JSON expected, such as an
        // HTML error page. The status code goes into the message.
        return Failed(PoolFailure::Other, Format(u"Code {0}: {1}", response.Code, error.Message()));
    }
}

} // namespace

QString ToText(PoolFailure failure)
{
    for (const auto& [kind, name] : KINDS) {
        if (kind == failure)
            return QString::fromLatin1(name);
    }
    return failure == PoolFailure::None ? u""_s : u"Other"_s;
}

PoolFailure PoolFailureFromText(const QString& text)
{
    for (const auto& [kind, name] : KINDS) {
        if (text == QLatin1StringView(name))
            return kind;
    }
    // An unknown kind still counts as a failure.
    return PoolFailure::Other;
}

HttpUserPool::HttpUserPool(std::function<QString()> address, QString region)
    : address(std::move(address)), region(std::move(region))
{
}

// Hands on Post's task without being a coroutine itself. The request is turned into bytes before
// that, so the task does not refer to it.
Task<PoolResult> HttpUserPool::SignUp(PoolSignUpRequest request)
{
    return Post("signup", ToJsonText(request).toUtf8());
}

Task<PoolResult> HttpUserPool::InitiateAuth(PoolAuthRequest request)
{
    return Post("initiateauth", ToJsonText(request).toUtf8());
}

Task<PoolResult> HttpUserPool::RespondToAuthChallenge(PoolChallengeResponse request)
{
    return Post("respondtoauthchallenge", ToJsonText(request).toUtf8());
}

Task<PoolResult> HttpUserPool::ForgotPassword(PoolPasswordRequest request)
{
    return Post("forgotpassword", ToJsonText(request).toUtf8());
}

Task<PoolResult> HttpUserPool::ConfirmForgotPassword(PoolPasswordRequest request)
{
    return Post("confirmforgotpassword", ToJsonText(request).toUtf8());
}

// The coroutine owns the body, but of the call's name it keeps only the pointer, which must stay
// valid until the task ends. The string literals passed here do.
Task<PoolResult> HttpUserPool::Post(const char* call, QByteArray body)
{
    // Asked for on each call, so the address may change after construction.
    const QString base = address();
    if (base.isEmpty())
        co_return Failed(PoolFailure::Unreachable, u"There is no user pool to reach"_s);
    // For the region "eu" and the call "signup", the base is followed by "/pool/eu/signup".
    HttpRequest request{.Method = "POST",
                        .Url = Format(u"{0}/pool/{1}/{2}", base, region, call),
                        .Headers = {{u"Content-Type"_s, u"application/json"_s}},
                        .Body = std::move(body),
                        .TimeoutSeconds = TIMEOUT_SECONDS};
    const HttpResponse response = co_await Send(std::move(request));
    co_return Read(response);
}

} // namespace wrenfall
