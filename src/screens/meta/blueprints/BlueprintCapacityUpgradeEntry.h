#pragma once

#include "screens/shop/purchase/GemPurchaseRewardContext.h"

namespace wrenfall {

/// More room for blueprints, for gems. The higher cap comes with the next premium inventory.
class BlueprintCapacityUpgradeEntry : public wrenfall::GemPurchaseRewardContext {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Slots that one purchase adds.
    BOUND(int, CapacityIncrease, 5)

public:
    using GemPurchaseRewardContext::GemPurchaseRewardContext;

    /// The product of the next purchase, which follows the capacity bought so far.
    void FollowInventory();
    void OnRewardValidated() override {}
};

} // namespace wrenfall
