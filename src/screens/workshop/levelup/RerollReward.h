#pragma once

#include "screens/shop/purchase/GemPurchaseRewardContext.h"

namespace wrenfall {

class MoveAlongContext;

/// Another roll of the level-up's reward, for gems. The player confirms the spend first, where the settings ask for it.
/// The server charges the gems itself.
class RerollReward : public wrenfall::GemPurchaseRewardContext {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    RerollReward(IAPPopupContext& gemShop, MoveAlongContext& parent);

    /// The level-up screen sends the request, and the server's answer brings the reward.
    void OnRewardValidated() override {}

protected:
    void ConsumePremiumCurrency() override;

private:
    MoveAlongContext& parent;
};

} // namespace wrenfall
