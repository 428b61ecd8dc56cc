#pragma once

#include "screens/shop/purchase/BasePurchaseRewardContext.h"

namespace wrenfall {

class VideoItemEntry;

/// What a video pays for a shop tab in one workshop. Its product name differs per workshop, and so does its video.
class VideoItemReward : public wrenfall::BasePurchaseRewardContext, public IVideoRewardProvider {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    VideoItemReward(VideoItemEntry& item, const QString& location, const QString& placement);

    /// "CoreGame" or "EventGame".
    const QString Location;
    QString VideoPlacement;

    void OnRewardValidated() override;
    QString RewardIdentifier() const override { return BasePurchaseRewardContext::RewardIdentifier(); }
    QString Placement() const override { return VideoPlacement; }
    /// The placement, then the game type: "Production_PanelEventGame".
    QString FullVideoIdentifier() const override { return VideoPlacement + Location; }

private:
    VideoItemEntry& parent;
};

} // namespace wrenfall
