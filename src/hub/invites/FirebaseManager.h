#pragma once

#include "engine/Event.h"
#include "engine/Text.h"

namespace wrenfall {

class LinkService;
class PushMessaging;
struct PushMessage;

/// Takes in what reaches the game from outside: the push token, campaign pushes and invite links. Each waits here
/// until whoever must hear of it is ready.
class FirebaseManager {
public:
    /// The preference that holds the inviters whom the friends screen has yet to add, joined with ";".
    static inline const QString OUTSTANDING_INVITES = u"OutstandingInvites"_s;

    FirebaseManager(PushMessaging& push, LinkService& links) : push(push), links(links) {}

    void Start();
    void FetchToken();

    /// The push token; none until one has arrived.
    const QString& DeviceId() const { return deviceId; }

private:
    void OnTokenFetched(const QString& token);
    void OnMessageReceived(const PushMessage& message);
    void OnLinkReceived(const QString& link);
    void ReportInvite();
    void ReportPushes();

    PushMessaging& push;
    LinkService& links;
    QString pushClickedCampaign;
    QString pushOpenedCampaign;
    bool openedFromLink = false;
    QString deviceId;
    std::vector<Subscription> subscriptions;
};

} // namespace wrenfall
