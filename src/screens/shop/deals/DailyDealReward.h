#pragma once

#include "screens/shop/purchase/GemPurchaseRewardContext.h"

namespace wrenfall {

/// An item of the day, for gems or a video. The gem shop has a slot for one, which it leaves empty.
class DailyDealReward : public wrenfall::GemPurchaseRewardContext, public IVideoRewardProvider {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// "product|name|icon|item".
    BOUND(QString, DealString)
    BOUND(QString, LocalizedName)
    BOUND(QString, Icon)
    BOUND(float, RemainingTime, 0)
    BOUND(QString, RemainingTimeString)

public:
    DailyDealReward(IAPPopupContext& gemShop, const QString& dealString);

    void OnRewardValidated() override {}
    QString Placement() const override { return u"DailyDeal"_s; }
    QString FullVideoIdentifier() const override { return Placement(); }
};

} // namespace wrenfall
