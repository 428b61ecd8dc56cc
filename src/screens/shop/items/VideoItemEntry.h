#pragma once

#include "screens/shop/items/BaseItemEntry.h"

Q_MOC_INCLUDE("screens/shop/items/VideoItemReward.h")

namespace wrenfall {

class VideoItemReward;

/// The item of a tab that a video pays for, once for each workshop.
class VideoItemEntry : public wrenfall::BaseItemEntry {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND(bool, NoVideoAvailable, true)
    BOUND(QString, ItemIcon)
    BOUND_CHILD(VideoItemReward, CoreVideoReward)
    BOUND_CHILD(VideoItemReward, EventVideoReward)
    /// The one of the two for the workshop that is shown.
    BOUND(wrenfall::VideoItemReward*, CurrentTabVideoReward, nullptr)

public:
    VideoItemEntry(PremiumTabContext& tab, const QString& itemName, const QString& placement, const QString& icon);
    ~VideoItemEntry() override;

    void Update(float elapsed) override;
};

} // namespace wrenfall
