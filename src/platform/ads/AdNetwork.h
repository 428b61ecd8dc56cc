#pragma once

#include "engine/Event.h"
#include "engine/data/Dictionary.h"

#include <QStringList>

namespace wrenfall {

/// The group of players for which the network picks and caps its ads.
struct AdSegment {
    Dictionary<QString> Custom;
    bool IsPaying = false;
};

struct AdReward {
    QString Name;
    int Amount = 0;
    QString Placement;
};

struct AdError {
    int Code = 0;
    QString Description;
};

/// One ad that was shown, and what it earned in US dollars. The network may leave any text out.
struct AdImpression {
    QString Ab;
    QString AdNetwork;
    QString AdUnit;
    QString AuctionId;
    QString Country;
    QString InstanceId;
    QString InstanceName;
    double LifetimeRevenue = 0;
    QString Placement;
    QString Precision;
    double Revenue = 0;
    QString SegmentName;
    /// All of it, as the network spells it.
    QString AllData;
};

/// The service that supplies rewarded videos. It raises its events on the main thread.
class AdNetwork {
public:
    /// The reward may come before or shortly after `Closed`.
    enum class VideoStage { Opened, Started, Ended, Closed };
    enum class InterstitialStage { Ready, Opened, Clicked, ShowSucceeded, Closed };

    /// What the network must know before it starts.
    struct Setup {
        QString AppKey;
        bool HasTailoredConsent = false;
        AdSegment Segment;
        Dictionary<QString> Metadata;
        /// Limits on data use for the social network's ads; none when empty.
        QStringList DataProcessingOptions;
        bool UsesClientSideCallbacks = false;
        bool TracksNetworkState = false;
    };

    virtual ~AdNetwork() = default;

    Event<bool> VideoAvailabilityChanged;
    Event<VideoStage> VideoProgressed;
    Event<const AdReward&> VideoRewarded;
    Event<const AdError&> VideoShowFailed;
    Event<InterstitialStage> InterstitialProgressed;
    Event<const AdError&> InterstitialLoadFailed;
    Event<const AdError&> InterstitialShowFailed;
    Event<const AdImpression&> ImpressionSucceeded;
    Event<const QString&> SegmentReceived;

    /// Starts the rewarded videos, and no other kind of ad.
    virtual void InitRewardedVideo(const Setup& setup) = 0;
    virtual void OnApplicationPause(bool isPaused) = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual bool IsRewardedVideoPlacementCapped(const QString& placement) const = 0;
    virtual void ShowRewardedVideo(const QString& placement) = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsInterstitialPlacementCapped(const QString& placement) const = 0;
    virtual void ShowInterstitial(const QString& placement) = 0;
    virtual void LoadInterstitial() = 0;
};

} // namespace wrenfall
