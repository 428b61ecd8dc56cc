#pragma once

#include <QString>

namespace wrenfall {

/// Something that the player is given once it has been paid for.
class IRewardProvider {
public:
    /// Grants the reward.
    virtual void OnRewardValidated() = 0;
    /// Names the reward to the server, the ad network and tracking.
    virtual QString RewardIdentifier() const = 0;

protected:
    ~IRewardProvider() = default;
};

/// A reward that is bought.
class IPurchaseRewardProvider : public virtual IRewardProvider {
protected:
    ~IPurchaseRewardProvider() = default;
};

/// A reward that a video pays for. A view model derives from it and is handed to a `VideoButton`.
class IVideoRewardProvider : public virtual IRewardProvider {
public:
    /// The ad placement, unless the button names one.
    virtual QString Placement() const { return {}; }
    /// Finds the reward again after a restart. Without one, a video that was cut short grants nothing.
    virtual QString FullVideoIdentifier() const { return {}; }

protected:
    ~IVideoRewardProvider() = default;
};

} // namespace wrenfall
