#pragma once

#include "engine/time/Routine.h"
#include "platform/ads/AdNetwork.h"
#include "shop/ads/IAdProvider.h"

namespace wrenfall {

class OfferWall;

/// The game's side of the ad network and the offer wall. It starts the network once the player has been asked for
/// consent, and turns the events of each video into exactly one answer.
class MobileAdProvider final : public IAdProvider {
public:
    /// Seconds between two questions to the network while it has no video.
    static constexpr float UPDATE_AVAILABLE_TIME = 5;

    MobileAdProvider(AdNetwork& network, OfferWall& offerWall);

    bool IsAdAvailable() const override { return isAdAvailable; }
    bool IsOfferWallAvailable() const override;
    bool IsOfferWallPromoCapable() const override { return IsOfferWallAvailable(); }
    bool IsAdAvailableForPlacement(const QString& placement) const override;
    bool IsInterstitialReady() const override { return network.IsInterstitialReady(); }

    void ShowAd(AdShownCallback callback, const QString& placement = {}) override;
    void ShowInterstitialAd(const QString& placement) override;
    void OpenOfferWall() override;
    /// The network is never told who plays.
    void InvalidateUserId() override {}

private:
    void Update(float elapsed);
    void InitializeIfAllowed();
    void PollAvailability();

    void OnVideoProgressed(AdNetwork::VideoStage stage);
    void OnRewarded(const AdReward& reward);
    void OnShowFailed(const AdError& error);
    Routine WaitForLateReward();
    /// False when no answer was pending.
    bool AnswerVideo(bool success);

    void OnPauseChanged(bool isPaused);
    void OnBackFromOfferWall();

    AdNetwork& network;
    OfferWall& offerWall;
    bool isAdAvailable = false;
    AdShownCallback adShownCallback;
    float updateAvailableTime = UPDATE_AVAILABLE_TIME;
    bool rewardedVideoInitialized = false;
    bool suspendedForOfferWall = false;
    bool rewardForLastAdReceived = false;
    std::vector<Subscription> subscriptions;
    Routines routines;
};

} // namespace wrenfall
