#pragma once

#include <QString>

#include <functional>

namespace wrenfall {

/// The one answer of a rewarded video: true when the reward is due.
using AdShownCallback = std::function<void(bool success)>;

/// Videos and the offer wall, as the platform facade reaches them.
class IAdProvider {
public:
    virtual ~IAdProvider() = default;

    virtual bool IsAdAvailable() const = 0;
    virtual bool IsOfferWallAvailable() const = 0;
    /// The offer wall may be advertised as a promotion.
    virtual bool IsOfferWallPromoCapable() const = 0;
    virtual bool IsAdAvailableForPlacement(const QString& placement) const = 0;
    virtual bool IsInterstitialReady() const = 0;

    /// A null placement is the default one. A second video takes the place of one that has not answered yet.
    virtual void ShowAd(AdShownCallback callback, const QString& placement = {}) = 0;
    virtual void ShowInterstitialAd(const QString& placement) = 0;
    virtual void OpenOfferWall() = 0;
    virtual void InvalidateUserId() = 0;
};

} // namespace wrenfall
