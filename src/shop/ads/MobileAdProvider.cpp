/*
 * Runs rewarded videos, interstitials and the offer wall on top of the network's events. ShowAd
 * stores one callback, which is taken out and called by a reward, by a failed show, or when the
 * wait after closing runs out. Update starts the network once that is allowed and looks for a
 * video while none is known. Coming back from the offer wall refreshes the inventory, which is how
 * its rewards can show up.
 */
#include "shop/ads/MobileAdProvider.h"

#include "analytics/Tracking.h"
#include "config/Constants.h"
#include "config/Settings.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "hub/PlatformManager.h"
#include "platform/ads/OfferWall.h"
#include "shop/PlayerProgress.h"
#include "shop/PremiumManager.h"
#include "shop/ads/AdReporting.h"
#include "shop/ads/PersonalizedAdsConsent.h"

namespace wrenfall {
namespace {

// A network may confirm the reward a little after the video has closed.
constexpr int REWARD_WAIT_STEPS = 10;
// Ten steps of 0.1 seconds make a wait of about one second at most.
constexpr double REWARD_WAIT_STEP_SECONDS = 0.1;

// Trimmed, so an id of nothing but spaces counts as not set.
QString OfferWallId() { return Constants::Instance->GetRemoteString(u"RevUOfferwallId"_s, true, false).trimmed(); }

// Keeps an id from breaking the query string: "a&b" becomes "a%26b".
QString Encoded(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

auto LogError(const QString& eventName)
{
    // The capture must be by value, because the handler is called long after eventName has gone
    // out of scope.
    return
        [=](const AdError& error) { Log::Warning(Format(u"{0} Error {1}", eventName, AdReporting::Describe(error))); };
}

} // namespace

MobileAdProvider::MobileAdProvider(AdNetwork& network, OfferWall& offerWall) : network(network), offerWall(offerWall)
{
    // The handlers hold a bare pointer to this object, so none of them may be called after it is
    // gone.
    const auto own = [this](auto handler) { return std::bind_front(handler, this); };
    subscriptions = {
        network.VideoAvailabilityChanged.Subscribe([this](bool isAvailable) { isAdAvailable = isAvailable; }),
        network.VideoProgressed.Subscribe(own(&MobileAdProvider::OnVideoProgressed)),
        network.VideoRewarded.Subscribe(own(&MobileAdProvider::OnRewarded)),
        network.VideoShowFailed.Subscribe(own(&MobileAdProvider::OnShowFailed)),
        network.InterstitialProgressed.Subscribe(AdReporting::OnInterstitialProgressed),
        network.InterstitialLoadFailed.Subscribe(LogError(u"InterstitialAdLoadFailedEvent"_s)),
        network.InterstitialShowFailed.Subscribe(LogError(u"InterstitialAdShowFailedEvent"_s)),
        network.ImpressionSucceeded.Subscribe(AdReporting::OnImpression),
        network.SegmentReceived.Subscribe([](const QString& name) { Log::Info(u"SegmentReceivedEvent "_s + name); }),
        offerWall.Closed.Subscribe(own(&MobileAdProvider::OnBackFromOfferWall)),
        Engine::Instance->PauseChanged.Subscribe(own(&MobileAdProvider::OnPauseChanged)),
        FrameLoop::Instance->EveryFrame(own(&MobileAdProvider::Update)),
    };
}

void MobileAdProvider::Update(float elapsed)
{
    // The timer also runs down while a video is available. If the last one goes after more than
    // five seconds, the network is asked on the next frame; after that it is asked about every
    // five seconds.
    if (!isAdAvailable && updateAvailableTime < 0) {
        PollAvailability();
        updateAvailableTime = UPDATE_AVAILABLE_TIME;
    }
    updateAvailableTime -= elapsed;

    if (!rewardedVideoInitialized)
        InitializeIfAllowed();
}

void MobileAdProvider::InitializeIfAllowed()
{
    // Either condition is enough: an answer about consent is stored, or the tutorial has
    // progressed far enough. Until then Update tries again each frame.
    if (!PersonalizedAdsConsent::ConsentShown() && !PlayerProgress::IsTutorialProgressed())
        return;
    network.InitRewardedVideo(AdReporting::MakeSetup());
    // Stops Update from coming back here, so the network gets the consent and segment of this one
    // moment.
    rewardedVideoInitialized = true;
}

void MobileAdProvider::PollAvailability()
{
    // Before the start the answer is false and the network is not asked.
    isAdAvailable = rewardedVideoInitialized && network.IsRewardedVideoAvailable();
}

bool MobileAdProvider::IsAdAvailableForPlacement(const QString& placement) const
{
    return isAdAvailable && !network.IsRewardedVideoPlacementCapped(placement);
}

void MobileAdProvider::ShowAd(AdShownCallback callback, const QString& placement)
{
    // The wait after an earlier video must not turn this one down.
    routines.StopAll();
    adShownCallback = std::move(callback);
    // Only a null placement is replaced; an empty one is passed on.
    network.ShowRewardedVideo(placement.isNull() ? u"DefaultRewardedVideo"_s : placement);
}

void MobileAdProvider::OnVideoProgressed(AdNetwork::VideoStage stage)
{
    // The stage's number is the index, so the names must keep the order of VideoStage.
    constexpr const char* STAGE_NAMES[] = {"Opened", "Started", "Ended", "Closed"};
    Log::Info(Format(u"MobileAdProvider::RewardedVideoAd{0}Event", STAGE_NAMES[static_cast<int>(stage)]));
    // The flag is cleared on opening and not on closing, because the reward may arrive while the
    // video is still open. The wait that starts on Closed then ends at once.
    if (stage == AdNetwork::VideoStage::Opened)
        rewardForLastAdReceived = false;
    else if (stage == AdNetwork::VideoStage::Closed)
        routines.Start(WaitForLateReward());
}

void MobileAdProvider::OnRewarded(const AdReward& reward)
{
    Log::Info(Format(u"MobileAdProvider:: The ad was successfully shown. Reward {0}: {1}: {2}", reward.Name,
                     reward.Amount, reward.Placement));
    // Set before the answer is given, so that a wait already under way ends without answering
    // false.
    rewardForLastAdReceived = true;
    AnswerVideo(true);
    PollAvailability();
}

void MobileAdProvider::OnShowFailed(const AdError& error)
{
    Log::Error(u"MobileAdProvider:: The ad failed to be shown. Code "_s + AdReporting::Describe(error));
    // The remote setting NoVideoErrors decides whether a failed show still earns the reward. The
    // event is tracked only if a callback was waiting.
    if (AnswerVideo(Constants::Instance->GetRemoteBool(u"NoVideoErrors"_s, true, false)))
        Tracking::Manager().TrackEvent("ad_failed_error");
    PollAvailability();
}

Routine MobileAdProvider::WaitForLateReward()
{
    Log::Info(u"MobileAdProvider:: Ad closed, waiting for rewards callback"_s);
    int steps = 0;
    // A reward after 0.25 seconds is noticed at the third step, and OnRewarded has already
    // answered by then. After ten steps without one the answer is false.
    for (; !rewardForLastAdReceived && steps < REWARD_WAIT_STEPS; ++steps)
        co_await Seconds{REWARD_WAIT_STEP_SECONDS};

    Log::Warning(Format(u"MobileAdProvider:: Waited {0} seconds, rewardForLastAdReceived = {1}",
                        static_cast<float>(steps * REWARD_WAIT_STEP_SECONDS), rewardForLastAdReceived));
    if (!rewardForLastAdReceived)
        AnswerVideo(false);
}

bool MobileAdProvider::AnswerVideo(bool success)
{
    // Taken out before the call for two reasons: a second event finds nothing left to answer, and
    // a callback that calls ShowAd again does not have its new callback wiped.
    const AdShownCallback callback = std::exchange(adShownCallback, {});
    if (callback)
        callback(success);
    return callback != nullptr;
}

void MobileAdProvider::ShowInterstitialAd(const QString& placement)
{
    Log::Info(u"Show interstitial for "_s + placement);
    if (network.IsInterstitialReady() && !network.IsInterstitialPlacementCapped(placement))
        network.ShowInterstitial(placement);
    else
        Log::Info(u"No interstitial available"_s);
    // Asked for in both cases, so that the next call has a chance of finding one ready.
    network.LoadInterstitial();
}

bool MobileAdProvider::IsOfferWallAvailable() const
{
    const PlatformManager* platform = PlatformManager::Instance;
    return platform && platform->LoggedIn() && !platform->UserId().trimmed().isEmpty() && !OfferWallId().isEmpty();
}

void MobileAdProvider::OpenOfferWall()
{
    if (!IsOfferWallAvailable())
        return;

    // Marks that the player is away at the wall, so that the next resume refreshes the inventory.
    suspendedForOfferWall = true;
    const Settings& settings = *GameSettings::Instance;
    const PlatformManager& platform = *PlatformManager::Instance;
    offerWall.Open(Format(u"{0}/offerwall/{1}/offers?uid={2}&sid3={3}", settings.Address(settings.OfferWallHost),
                          Encoded(OfferWallId()), Encoded(platform.UserId()), Encoded(platform.AdvertisingId())));
}

void MobileAdProvider::OnPauseChanged(bool isPaused)
{
    network.OnApplicationPause(isPaused);
    if (!isPaused && suspendedForOfferWall && !OfferWallId().isEmpty())
        OnBackFromOfferWall();
}

void MobileAdProvider::OnBackFromOfferWall()
{
    // Reached from the wall's Closed event and from a resume. Clearing the flag keeps a resume
    // that follows Closed from refreshing a second time.
    suspendedForOfferWall = false;
    PremiumManager::Instance->RefreshInventory();
}

} // namespace wrenfall
