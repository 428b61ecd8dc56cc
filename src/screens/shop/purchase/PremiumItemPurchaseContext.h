#pragma once

#include "screens/shop/purchase/GemPurchaseRewardContext.h"

#include <functional>

namespace wrenfall {

/// A gem offer for an owner that needs no class of its own: the reward is a callback.
class PremiumItemPurchaseContext : public wrenfall::GemPurchaseRewardContext {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using OnRewardValidatedDelegate = std::function<void()>;
    using GemPurchaseRewardContext::GemPurchaseRewardContext;

    void SetOnRewardValidatedDelegate(OnRewardValidatedDelegate callback);
    void OnRewardValidated() override;

private:
    OnRewardValidatedDelegate onRewardValidatedDelegate;
};

} // namespace wrenfall
