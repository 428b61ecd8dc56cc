#pragma once

#include "screens/shop/purchase/GemPurchaseRewardContext.h"

namespace wrenfall {

class MoveAlongContext;

/// A level-up whose new run starts with the tap and research boosters, paid with gems or by a video. The server
/// charges the gems itself.
class StartBoostReward : public wrenfall::GemPurchaseRewardContext, public IVideoRewardProvider {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    StartBoostReward(IAPPopupContext& gemShop, MoveAlongContext& parent);

    void OnRewardValidated() override;

protected:
    void ConsumePremiumCurrency() override;

private:
    MoveAlongContext& parent;
    /// The boost is paid with gems, and not by a video.
    bool isPremium = false;
};

} // namespace wrenfall
