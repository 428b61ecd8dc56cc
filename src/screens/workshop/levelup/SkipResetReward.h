#pragma once

#include "screens/shop/purchase/GemPurchaseRewardContext.h"

namespace wrenfall {

class MoveAlongContext;

/// A level-up that keeps the workshop as it is, for gems. The player confirms the spend first, where the settings ask
/// for it. The server charges the gems itself.
class SkipResetReward : public wrenfall::GemPurchaseRewardContext {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    SkipResetReward(IAPPopupContext& gemShop, MoveAlongContext& parent);

    /// The level-up screen sends the request, and the server's answer brings the reward.
    void OnRewardValidated() override {}

protected:
    void ConsumePremiumCurrency() override;

private:
    MoveAlongContext& parent;
};

} // namespace wrenfall
