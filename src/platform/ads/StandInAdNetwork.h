#pragma once

#include "engine/binding/Context.h"
#include "platform/ads/AdNetwork.h"

namespace wrenfall {

/// The desktop stand-in for the ad network. Its rewarded video is an overlay that counts five seconds down;
/// it earns nothing, caps no placement and has no interstitials.
class StandInAdNetwork : public wrenfall::Context, public AdNetwork {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND(bool, IsPlaying, false)
    BOUND(int, SecondsLeft, 0)
    /// From 0 to 1.
    BOUND(double, Progress, 0)

public:
    static constexpr double VIDEO_SECONDS = 5;

    StandInAdNetwork();

    /// Ends the video early, without its reward.
    Q_INVOKABLE void OnClose();

    void InitRewardedVideo(const Setup& setup) override;
    /// No frame runs during a pause, so the video waits by itself.
    void OnApplicationPause(bool) override {}

    bool IsRewardedVideoAvailable() const override { return startedWith && !IsPlaying; }
    bool IsRewardedVideoPlacementCapped(const QString&) const override { return false; }
    void ShowRewardedVideo(const QString& placement) override;

    bool IsInterstitialReady() const override { return false; }
    bool IsInterstitialPlacementCapped(const QString&) const override { return false; }
    void ShowInterstitial(const QString&) override;
    void LoadInterstitial() override;

    /// None until the network is started.
    const std::optional<Setup>& StartedWith() const { return startedWith; }

private:
    void Update(float elapsed);
    void SetWatched(double seconds);
    void End(bool isWatched);

    std::optional<Setup> startedWith;
    QString currentPlacement;
    double watchedSeconds = 0;
    Subscription frames;
};

} // namespace wrenfall
