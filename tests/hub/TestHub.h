#pragma once

#include "analytics/TrackingManager.h"
#include "engine/data/Json.h"
#include "host/AccountHost.h"
#include "hub/HubServices.h"
#include "hub/KynManager.h"
#include "hub/PlatformManager.h"
#include "loca/Localization.h"
#include "platform/store/StandInStore.h"
#include "platform/tracking/TrackingJournal.h"
#include "platform/tracking/TrackingStandIns.h"
#include "shop/ads/IAdProvider.h"
#include "shop/prices/MobileIAPProvider.h"
#include "support/TestStorage.h"

#include <gmock/gmock.h>

namespace wrenfall {

/// The running game, noting what it is asked to do.
struct FakeAccountHost : AccountHost, TrackingHost {
    bool PlayerProvidedConsent() const override { return Consent; }
    Dictionary<QString> GetVessaHubMetaData() const override { return {{u"Gems"_s, u"5"_s}}; }
    bool HasTutorialProgressed() const override { return TutorialProgressed; }
    void SuppressRewardAnimations() override {}
    void ResetTutorial() override { Calls.append(u"ResetTutorial"_s); }
    void BeginUserSwitch() override { Calls.append(u"BeginUserSwitch"_s); }
    void ReinitGame() override { Calls.append(u"ReinitGame"_s); }
    void ReinitGameKeepingWorkshop() override { Calls.append(u"ReinitGameKeepingWorkshop"_s); }
    void ShowTransactionMessage(const QString& key, const QString& parameter) override
    {
        Calls.append(key + u' ' + parameter);
    }

    void TrackHubEvent(const QString& name, const EventParameters& data) override { Tracked[name].push_back(data); }
    bool HasHubUser() const override { return true; }
    void TrackPromotionConsumed(const QString&) override {}
    double UnbiasedSeconds() const override { return 0; }

    bool Consent = false;
    bool TutorialProgressed = false;
    QStringList Calls;
    Dictionary<std::vector<EventParameters>> Tracked;
};

/// Always has a video, which ends when the test calls `Answer`.
struct FakeAds : IAdProvider {
    bool IsAdAvailable() const override { return true; }
    bool IsOfferWallAvailable() const override { return false; }
    bool IsOfferWallPromoCapable() const override { return false; }
    bool IsAdAvailableForPlacement(const QString&) const override { return true; }
    bool IsInterstitialReady() const override { return false; }
    void ShowAd(AdShownCallback callback, const QString&) override { Answer = std::move(callback); }
    void ShowInterstitialAd(const QString&) override {}
    void OpenOfferWall() override {}
    void InvalidateUserId() override {}

    AdShownCallback Answer;
};

/// The hub room on top of the storage. The scripted hub knows the account "hub1", which has no saves, and one campaign.
class TestHub : public TestStorage, public testing::Test {
protected:
    TestHub();

    /// Starts the room, or starts it again on the same files, and lets a second pass.
    void Start(const QString& launchLink = {});

    /// The account "hub1" with these saves of this game, given as the elements of a JSON list.
    static QByteArray Account(const QByteArray& saves = {});
    /// The bodies sent so far to one of the hub's calls.
    std::vector<Json> Bodies(const char* call) const;
    /// The methods of the latest login.
    QStringList LastLoginMethods() const;

    static KynManager& Hub() { return *KynManager::Instance; }
    static PlatformManager& Platform() { return *PlatformManager::Instance; }
    static Preferences& Prefs() { return *Preferences::Instance; }

    FakeAccountHost Game;
    FakeAds Ads;

private:
    Localization localization;
    TrackingJournal journal{Engine};
    TrackingStandIns trackingServices{journal};
    TrackingManager tracking{trackingServices.Services(), Game};
    StandInStore store{Dictionary<int>()};
    MobileIAPProvider prices{store};
    std::optional<HubServices> room;
};

} // namespace wrenfall
