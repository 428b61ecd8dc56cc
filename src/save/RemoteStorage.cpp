/*
 * Sends calls to the game server over HTTP and decides from status and body whether they
 * succeeded. A call whose answer is awaited goes through Perform, which first lets the queue run
 * empty; a queued one goes through DoExecuteNonBlockingCall, which sends the entries one after
 * another. Both meet in SendOnce, where the request is built and counted and a failure passes
 * through HandleError. The two paths share hadError, which a good answer clears and which holds
 * back a resend while it is set.
 */
#include "save/RemoteStorage.h"

#include "analytics/Tracking.h"
#include "config/Constants.h"
#include "config/Settings.h"
#include "engine/Log.h"
#include "engine/io/Http.h"
#include "engine/io/Preferences.h"
#include "host/StorageHost.h"
#include "save/UnbiasedTime.h"
#include "save/server/NonBlockingQueueEntry.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QUrl>

namespace wrenfall {
namespace {

using namespace ServerOperations;

constexpr double CALL_WAIT_TIME = 0.1;
/// Long enough for quick taps to merge into one request.
constexpr double NONBLOCKING_CALL_WAIT_TIME = 1;
constexpr double TIMEOUT_SECONDS = 20;

struct Failure {
    QString Reason;
    bool MayPass = true;
    bool IsIntegrityViolation = false;
};

bool IsSuccess(const HttpResponse& response, const ServerCall& call)
{
    // Having nothing stored is an answer to a question, but an order that met 404 was not carried out.
    if (response.Code == 404)
        return call.Operation().Method == HttpMethod::Get;
    // Status 200 is not enough: a body of null fails a call other than SAVE, and one that mentions
    // errorMessage fails here even for SAVE.
    return !response.IsNetworkError() && response.Code < 400 && (response.Body != "null" || call.Is(SAVE))
        && !response.Body.contains("errorMessage");
}

// The first match wins, so the order counts: status 500 with "expired client" in the body is an
// integrity violation and not sent again, while status 500 with "Task timed out" is reported as an
// unhandled server error. Reasons that leave MayPass at its default let the call be sent once
// more.
Failure Diagnose(int code, const QString& body)
{
    if (code == 409 || body.contains(u"expired client"))
        return {.Reason = u"Savegame integrity violation!"_s, .MayPass = false, .IsIntegrityViolation = true};
    if (code == 403 || body.contains(u"auth error"))
        return {.Reason = u"Authentication failed!"_s, .MayPass = false};
    if (code == 500)
        return {u"Unhandled server error!"_s};
    if (code == 0)
        return {.Reason = u"Local error! Please check your internet connection!"_s, .MayPass = false};
    if (body.contains(u"Task timed out"))
        return {u"Server timed out. Please try again in a few seconds."_s};
    if (body.contains(u"CloudFront"))
        return {u"CloudFront connection problem. Please try again in a few seconds."_s};
    return {u"Unhandled response!\n"_s + body};
}

QByteArray NameOf(HttpMethod method)
{
    return method == HttpMethod::Get ? "GET" : method == HttpMethod::Put ? "PUT" : "POST";
}

} // namespace

RemoteStorage::RemoteStorage(const StorageHost& host) : host(host)
{
    if (GameSettings::Instance->UseTestEnvironment)
        Log::Info(u"Using Test Environment!"_s);
    if (GameSettings::Instance->UseEventTestServer)
        Log::Info(u"Using EventTest Environment!"_s);
}

bool RemoteStorage::IsInvalidUserData() const { return UserId.isEmpty() || UserId == u"0" || GameAuthToken.isEmpty(); }

bool RemoteStorage::IsInternetReachable() const { return !UnbiasedTime::Instance->Failed(); }

// The loop runs twice at most: the second pass calls SendOnce with mayRetry false, so HandleError
// cannot ask for a third. Both passes go through the waits, and the user is checked after the wait
// for promotions, since it may have changed meanwhile.
Task<ServerAnswer> RemoteStorage::Perform(ServerCall call)
{
    const ServerOperation& operation = call.Operation();
    for (bool mayRetry = operation.MayRetry;; mayRetry = false) {
        if (operation.SendsPromotions)
            co_await WaitForPromotions();
        if (operation.NeedsUser && IsInvalidUserData())
            co_return ServerAnswer{.Error = INVALID_USER};
        // Sending a save and writing it to the file each get a frame of their own.
        if (call.Is(SAVE))
            co_await NextFrame{};
        co_await WaitForNonBlockingCalls();

        ServerAnswer answer = co_await SendOnce(call, mayRetry);
        if (!answer.ShouldRetry)
            co_return answer;
        if (call.Is(SAVE))
            Log::Info(u"Retry RemoteSave"_s);
    }
}

Routine RemoteStorage::DoExecuteNonBlockingCall(std::unique_ptr<NonBlockingQueueEntry> entry)
{
    co_await WaitForPromotions();
    if (IsInvalidUserData()) {
        entry->OnRefused({.Error = INVALID_USER});
        co_return;
    }
    queue.Add(std::move(entry));
    co_await Seconds{NONBLOCKING_CALL_WAIT_TIME};

    // Whoever finds the head unsent works the whole queue off; the routines of the other entries end here.
    while (const NonBlockingQueueEntry* head = queue.Pull()) {
        const ServerCall call = head->Call();
        const ServerAnswer answer = co_await SendOnce(call, false);
        // Only the JSON string "ack", quotes included, takes the entry as accepted. Another body
        // counts as a refusal even with a good status, and then OnRefused gets an answer without
        // an error.
        if (answer.Error.isNull() && answer.Body == u"\"ack\"") {
            // SendOnce has already taken its own request off requestsDue, so a count above 0 means
            // that another one is under way, whose answer may not know of this call yet.
            queue.Acknowledge(requestsDue > 0);
        } else {
            const auto refused = queue.Refuse();
            // A refused entry leaves no mark on the connection: IsConnectedProperly does not stay
            // false because of it, and the next call keeps its chance of a resend.
            hadError = false;
            refused->OnRefused(answer);
        }
    }
}

Routine RemoteStorage::WaitForNonBlockingCalls() const
{
    while (PendingNonBlockingCalls())
        co_await Seconds{CALL_WAIT_TIME};
}

void RemoteStorage::UndoNonBlockingCalls()
{
    if (PendingNonBlockingCalls())
        queue.Refuse();
}

void RemoteStorage::KeepQueuedEffects(const ServerAnswer& answer, MetaData* meta, PremiumInventory* inventory) const
{
    queue.Reapply(answer.AcknowledgementsAtSend, meta, inventory);
}

Routine RemoteStorage::WaitForPromotions() const
{
    // Null means not known yet; a promotions text that is empty but not null ends the wait.
    while (host.CurrentPromos().isNull())
        co_await Seconds{CALL_WAIT_TIME};
}

Task<ServerAnswer> RemoteStorage::SendOnce(ServerCall call, bool mayRetry)
{
    HttpRequest request;
    try {
        request = MakeRequest(call);
    } catch (const Error& error) {
        co_return ServerAnswer{.Error = error.Message()};
    }
    if (call.Is(LOAD) || call.Is(SAVE))
        Log::Info(Format(u"Remote{0}", call.Operation().Name));
    else if (call.Is(LOAD_META))
        Log::Warning(u"RemoteStorage::DoRefreshMeta"_s + host.CurrentPromos());

    // With no request under way, no answer can come that is older than the acknowledged calls, so
    // their effects need not be given to a record again.
    if (requestsDue == 0)
        queue.ForgetAcknowledged();
    ++requestsDue;
    // Also when the routine is stopped on its way, and before whoever awaits the answer resumes.
    const auto answered = qScopeGuard([this] { --requestsDue; });
    // Taken before the wait, since calls may be acknowledged while this one is under way, and its
    // answer may lack their effects.
    const int acknowledgementsAtSend = queue.Acknowledgements();
    const HttpResponse response = co_await Send(request);
    if (call.Is(LOAD))
        Log::Info(Format(u"Load response: iserror={0}, code={1}, error{2}", response.IsNetworkError(), response.Code,
                         response.NetworkError));
    if (!IsSuccess(response, call))
        co_return HandleError(response, call.Operation(), mayRetry);
    hadError = false;
    ConfirmVideoCredit();
    co_return ServerAnswer{
        .Code = response.Code, .Body = response.Text(), .AcknowledgementsAtSend = acknowledgementsAtSend};
}

HttpRequest RemoteStorage::MakeRequest(const ServerCall& call) const
{
    const ServerOperation& operation = call.Operation();
    const QString username = host.Username();
    HttpRequest request{
        .Method = NameOf(operation.Method),
        .Url = call.Address(*GameSettings::Instance) + (operation.SendsPromotions ? host.CurrentPromos() : QString()),
        .Headers = {{u"userid"_s, UserId},
                    {u"username"_s,
                     username.isNull() ? u"unnamed"_s : ToText(QUrl::toPercentEncoding(username).data())},
                    {u"gameauthtoken"_s, GameAuthToken.isNull() ? u"None"_s : GameAuthToken},
                    {u"Content-Type"_s, u"application/json"_s}},
        .Body = call.Body(Constants::Instance->GetFullVersion()).toUtf8(),
        .TimeoutSeconds = TIMEOUT_SECONDS};
    if (const QString hubUser = host.HubUserId(); !hubUser.isNull())
        request.Headers[u"vessahubid"_s] = hubUser;
    return request;
}

ServerAnswer RemoteStorage::HandleError(const HttpResponse& response, const ServerOperation& operation, bool mayRetry)
{
    const Failure failure = Diagnose(response.Code, response.Text());
    // ShouldRetry reads hadError before it is set below: the first failure after a good answer may
    // be sent again, one that follows another error response may not.
    ServerAnswer answer{.Code = response.Code,
                        .Error = Format(u"Code {0}: {1}", response.Code, WithoutTokens(failure.Reason)),
                        .ShouldRetry = mayRetry && failure.MayPass && !hadError};
    SavegameIntegrityError |= failure.IsIntegrityViolation;
    // A lost connection is neither logged here nor tracked, and leaves hadError as it was.
    if (!response.IsNetworkError()) {
        hadError = true;
        Log::Error(u"Received error response: "_s + answer.Error);
        Tracking::Manager().TrackException(Format(u"{0}: {1}", operation.Name, answer.Error), false);
        answer.Error += u'\n' + response.NetworkError;
    }
    if (!answer.ShouldRetry)
        CallFailed.Raise();
    if (SavegameIntegrityError)
        OweVideoCredit();
    return answer;
}

void RemoteStorage::ConfirmVideoCredit()
{
    Preferences& preferences = *Preferences::Instance;
    // An owed video stays owed: only VIDEO_UNCONFIRMED is deleted, so a good answer after a
    // violation does not take it back.
    if (preferences.GetInt(VIDEO_CREDIT) != VIDEO_UNCONFIRMED)
        return;
    GetVideoCreditPopup = false;
    preferences.DeleteKey(VIDEO_CREDIT);
    preferences.Save();
}

void RemoteStorage::OweVideoCredit()
{
    Preferences& preferences = *Preferences::Instance;
    if (preferences.GetInt(VIDEO_CREDIT) != VIDEO_UNCONFIRMED)
        return;
    GetVideoCreditPopup = true;
    Log::Warning(u"RemoteStorage::handleError() Sync Error after video watched! Saving credit."_s);
    // The change from VIDEO_UNCONFIRMED also keeps a repeated violation from owing the same video
    // twice.
    preferences.SetInt(VIDEO_CREDIT, VIDEO_OWED);
    preferences.Save();
}

// The token in use is replaced first, wherever it stands, then the values behind a key that ends
// in token or authCode, and packed texts last. For example, token=abc&x=1 becomes
// token=[removed]&x=1, while a quoted value is replaced up to its closing quote.
QString RemoteStorage::WithoutTokens(const QString& text) const
{
    // The text may be cut off or quoted within another, so this goes by the look of a key and not by parsing.
    static const QRegularExpression TOKEN_VALUE(
        uR"(((?:token|authCode)\\*"?\s*[:=]\s*\\*"?)(?:(?<=")[^"]*|[^",}&\s]*))"_s,
        QRegularExpression::CaseInsensitiveOption);
    // Whoever reads a log can unpack what is in it. Base64 spells gzip's first bytes like this.
    static const QRegularExpression PACKED_TEXT(uR"(H4sI[A-Za-z0-9+/\\=]*)"_s);

    QString clean = text;
    // Replacing an empty text would insert the mark between all characters.
    if (!GameAuthToken.isEmpty())
        clean.replace(GameAuthToken, u"[removed]"_s);
    return clean.replace(TOKEN_VALUE, uR"(\1[removed])"_s).replace(PACKED_TEXT, u"[packed]"_s);
}

} // namespace wrenfall
