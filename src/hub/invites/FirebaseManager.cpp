/*
 * Collects a device token, push messages and invite links as they arrive, and reports the pushes
 * and links later from a check in each frame. The handlers store what came in; ReportInvite waits
 * for a platform login and ReportPushes for a ready hub, and both clear what they have reported.
 * Inviters go into the preferences, while the link flag and the waiting campaigns are held in
 * memory.
 */
#include "hub/invites/FirebaseManager.h"

#include "analytics/Tracking.h"
#include "engine/Log.h"
#include "engine/data/Json.h"
#include "engine/io/Preferences.h"
#include "engine/time/FrameLoop.h"
#include "hub/KynManager.h"
#include "hub/PlatformManager.h"
#include "hub/invites/InviteLinkGenerator.h"
#include "platform/links/LinkService.h"
#include "platform/links/PushMessaging.h"
#include "save/UnbiasedTime.h"

namespace wrenfall {
namespace {

const QString OPENED_FROM_LINK = u"OpenedFromLink"_s;
const QString INVITE_LINK_CLICKED = u"InviteLinkClicked"_s;

bool IsHubReachable()
{
    const UnbiasedTime& time = *UnbiasedTime::Instance;
    // The instance is tested before its member is read. Report dereferences the same instance
    // without a test, so it may run only after this function has answered true.
    return time.Initialized() && !time.Failed() && KynManager::Instance && KynManager::Instance->KynIsReady;
}

/// False when no campaign was waiting.
bool Report(EngagementTrackingTypes type, QString& waitingCampaign)
{
    if (waitingCampaign.isEmpty())
        return false;
    KynManager::Instance->TrackEngagementEvent(type, {std::exchange(waitingCampaign, {})});
    return true;
}

} // namespace

void FirebaseManager::Start()
{
    // Subscribed before the token is asked for, so that a token or message that arrives early
    // finds its handler. If FetchToken throws, the exception is tracked and the subscriptions
    // stay.
    subscriptions = {
        push.TokenReceived.Subscribe([this](const QString& token) {
            Log::Info(u"Received Registration Token: "_s);
            deviceId = token;
        }),
        push.MessageReceived.Subscribe([this](const PushMessage& message) { OnMessageReceived(message); }),
        links.LinkReceived.Subscribe([this](const QString& link) { OnLinkReceived(link); }),
        FrameLoop::Instance->EveryFrame([this](float) {
            ReportInvite();
            ReportPushes();
        }),
    };
    try {
        FetchToken();
    } catch (const std::exception& error) {
        Tracking::Manager().TrackException(Format(u"FirebaseManager.Start: {0}", error.what()), false, &error);
    }
}

void FirebaseManager::FetchToken()
{
    Log::Info(u"Fetch Token Async"_s);
    push.CheckAndFixDependencies([this](bool areAvailable) {
        if (areAvailable)
            push.RequestToken([this](const QString& token) { OnTokenFetched(token); });
    });
}

void FirebaseManager::OnTokenFetched(const QString& token)
{
    // An empty token means failure and leaves an earlier deviceId as it was.
    if (token.isEmpty())
        return Log::Error(u"The registration token could not be fetched"_s);
    deviceId = token;
    Log::Info(u"Received Async Registration Token: "_s);
}

void FirebaseManager::OnMessageReceived(const PushMessage& message)
{
    Log::Info(Format(u"Received a new message from {0} with data {1}", message.From, ToJsonText(message.Data)));
    const QString* campaignId = message.Data.Find(u"campaignId"_s);
    const QString* type = message.Data.Find(u"messageType"_s);
    if (!campaignId || !type)
        return;
    Log::Info(
        Format(u"Received a new message from {0} with type {1} and campaign {2}", message.From, *type, *campaignId));
    // Each type has one slot, so a newer campaign replaces one still waiting. Other types are
    // ignored.
    if (*type == u"clicked")
        pushClickedCampaign = *campaignId;
    else if (*type == u"opened")
        pushOpenedCampaign = *campaignId;
}

void FirebaseManager::OnLinkReceived(const QString& link)
{
    Log::Info(u"Received dynamic link "_s + link);
    const QString inviter = InviteLinkGenerator::InviterIn(link);
    if (inviter.isNull())
        return;
    Log::Info(u"Adding to the new friends: "_s + inviter);
    const QString waiting = Preferences::Instance->GetString(OUTSTANDING_INVITES);
    // With "a;b" waiting, inviter "c" makes it "a;b;c"; the first inviter is stored without a
    // separator.
    Preferences::Instance->SetString(OUTSTANDING_INVITES, waiting.isEmpty() ? inviter : waiting + u';' + inviter);
    openedFromLink = true;
}

void FirebaseManager::ReportInvite()
{
    const PlatformManager& platform = *PlatformManager::Instance;
    if (!openedFromLink || !platform.LoggedIn())
        return;
    // The stored key makes the first answer stick: a guest at the first reported link counts as
    // "NewUser", and later links send the event but leave the property alone.
    if (!Preferences::Instance->HasKey(OPENED_FROM_LINK)) {
        const QString kindOfUser = platform.IsGuest() ? u"NewUser"_s : u"OldUser"_s;
        Preferences::Instance->SetString(OPENED_FROM_LINK, kindOfUser);
        Tracking::Manager().SetUserProperty(INVITE_LINK_CLICKED, kindOfUser);
    }
    Tracking::Manager().TrackEvent(INVITE_LINK_CLICKED);
    openedFromLink = false;
}

void FirebaseManager::ReportPushes()
{
    if (!IsHubReachable())
        return;
    // Both calls are made before the test, because joining them directly with || would skip the
    // second one whenever the first had something to report.
    const bool wasClicked = Report(EngagementTrackingTypes::push_clicked, pushClickedCampaign);
    const bool wasOpened = Report(EngagementTrackingTypes::push_opened, pushOpenedCampaign);
    if (wasClicked || wasOpened)
        KynManager::Instance->GetNews();
}

} // namespace wrenfall
