#pragma once

#include "screens/workshop/buying/MultiBuyContext.h"

namespace wrenfall {

class GameModel;

/// Hires a workshop's vendors. Placing them is up to each factory's storage panel.
class VendorContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND_CHILD(MultiBuyContext, BuyContext)
    /// What the hire button offers in its current mode.
    BOUND(int, NumLevelUps, 0)
    BOUND(double, VendorPrice, 0)
    BOUND(bool, HasEnoughMoney, true)
    BOUND(bool, FlashNotEnoughMoney, false)

    BOUND(double, VendorCount, 0)
    BOUND(int, VendorsInUse, 0)
    BOUND(int, VendorsAvailable, 0)
    BOUND(bool, FlashNotEnoughVendors, false)
    BOUND(bool, ShowBadge, false)

public:
    explicit VendorContext(GameModel& model);

    void Update(float elapsed);
    void UpdatePriceForBuyMode(BuyMode mode);
    void HireVendor();
    /// A factory has asked for a vendor, and none is free.
    void BlinkNotEnoughVendors() { Pulse(FlashNotEnoughVendors); }

private:
    GameModel& model;
    /// As of the last price.
    double money = -1;
};

} // namespace wrenfall
