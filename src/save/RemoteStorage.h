#pragma once

#include "engine/Text.h"
#include "engine/time/Routine.h"
#include "save/server/NonBlockingQueue.h"

namespace wrenfall {

class ServerCall;
class StorageHost;
struct MetaData;
struct PremiumInventory;
struct HttpRequest;
struct HttpResponse;
struct ServerAnswer;
struct ServerOperation;

/// The client of the game server: what all calls share, from the waits before sending to the verdict on the answer.
/// The calls themselves are listed in server/ServerOperations.h.
class RemoteStorage {
public:
    /// The preference that follows a rewarded video: its reward is unconfirmed, or a free one is owed.
    static inline const QString VIDEO_CREDIT = u"VideoCredit"_s;
    static constexpr int VIDEO_UNCONFIRMED = 1;
    static constexpr int VIDEO_OWED = 2;
    static inline const QString INVALID_USER = u"invalid user"_s;

    explicit RemoteStorage(const StorageHost& host);

    QString UserId;
    QString UserName;
    QString GameAuthToken;
    /// The server rejected a call as an integrity violation. Whoever acts on it clears it.
    bool SavegameIntegrityError = false;
    /// That happened while a watched video was unconfirmed, so the player is owed a free one.
    bool GetVideoCreditPopup = false;
    /// Raised when a call has failed and is not sent again.
    Event<> CallFailed;

    bool IsInvalidUserData() const;
    /// By the network clock; it says nothing about the game server.
    bool IsInternetReachable() const;
    bool IsConnectedProperly() const { return !hadError && IsInternetReachable(); }
    bool PendingNonBlockingCalls() const { return !queue.IsEmpty(); }

    /// Waits until the call may go, sends it, and sends it once more when the failure may be a passing one.
    Task<ServerAnswer> Perform(ServerCall call);
    /// Queues a call whose effect has been applied, and sends what is queued after a moment.
    Routine DoExecuteNonBlockingCall(std::unique_ptr<NonBlockingQueueEntry> entry);
    Routine WaitForNonBlockingCalls() const;
    /// Only once the routines that send them have been stopped.
    void UndoNonBlockingCalls();
    /// Gives the records of an answer the effects of the queued calls that the server had not heard of when it was
    /// asked, since the records replace those that hold the effects. Either may be none.
    void KeepQueuedEffects(const ServerAnswer& answer, MetaData* meta, PremiumInventory* inventory) const;

    /// A server's text made fit for a log, a tracked event or an error.
    QString WithoutTokens(const QString& text) const;

private:
    Routine WaitForPromotions() const;
    Task<ServerAnswer> SendOnce(ServerCall call, bool mayRetry);
    HttpRequest MakeRequest(const ServerCall& call) const;
    ServerAnswer HandleError(const HttpResponse& response, const ServerOperation& operation, bool mayRetry);
    void ConfirmVideoCredit();
    void OweVideoCredit();

    const StorageHost& host;
    /// The last answer was a failure. A lost connection is no answer.
    bool hadError = false;
    /// Requests sent and not answered yet.
    int requestsDue = 0;
    NonBlockingQueue queue;
};

} // namespace wrenfall
