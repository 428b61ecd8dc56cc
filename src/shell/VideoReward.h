#pragma once

#include <QString>

namespace wrenfall {

/// Something that a rewarded video pays for. It leaves the data manager's register when it ends.
class VideoReward {
public:
    virtual QString RewardId() const = 0;
    virtual QString Placement() const = 0;
    /// The premium product to hand out; may be empty.
    virtual QString TransactionId() const = 0;
    /// The offer calls `DataManager::ConfirmVideoReward` itself, when the player has collected it.
    virtual bool WaitForConfirmation() const = 0;
    virtual void OnAfterVideo(bool success) = 0;

protected:
    ~VideoReward();
};

} // namespace wrenfall
