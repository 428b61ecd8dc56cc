#pragma once

#include "screens/workshop/buying/MultiBuyContext.h"

namespace wrenfall {

class FactoryModel;
class GameModel;

/// Buys and sells the levels of one factory, and sets its auto-build target and its start vendors.
class FactoryConstructionContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND_CHILD(MultiBuyContext, BuyContext)
    BOUND_CHILD(MultiBuyContext, SellContext)
    BOUND_CHILD(MultiBuyContext, IncAutoContext)
    BOUND_CHILD(MultiBuyContext, DecAutoContext)
    BOUND_CHILD(MultiBuyContext, IncVendorsContext)
    BOUND_CHILD(MultiBuyContext, DecVendorsContext)

    /// What the buy button offers in its current mode.
    BOUND(int, NumLevelUps, 0)
    BOUND(double, Price, 0)
    BOUND(bool, HasEnoughMoney, true)
    BOUND(bool, FlashNotEnoughMoney, false)

    BOUND(int, NumLevelDowns, 0)
    BOUND(bool, ShowDowngradeConfirm, false)
    /// The levels that the open confirmation is about, whatever the mode does meanwhile.
    BOUND(int, ConfirmedDowngradeAmount, 0)

    BOUND(int, AutoBuild, 0)
    BOUND(int, StartVendors, 0)
    /// Pulsed with what the auto-builder has just bought.
    BOUND(QString, AutoBuiltText)

public:
    FactoryConstructionContext(GameModel& gameModel, FactoryModel& model);

    FactoryModel& Model;

    void Update(float elapsed);

    void OnBuy();
    void OnSell();
    /// Sold levels refund nothing.
    Q_INVOKABLE void OnDowngrade();
    Q_INVOKABLE void OnCancelDowngrade() { ShowDowngradeConfirm = false; }

    void IncreaseAutoBuild(BuyMode mode);
    void DecreaseAutoBuild(BuyMode mode);
    void IncreaseStartVendors(BuyMode mode);
    void DecreaseStartVendors(BuyMode mode);
    void SetAutoBuiltText(const QString& text) { Pulse(AutoBuiltText, text); }

private:
    void DoUpdateBuy(BuyMode mode);
    void DoUpdateSell(BuyMode mode);

    GameModel& gameModel;
    /// As of the last refresh.
    double money = -1;
    int level = -1;
};

} // namespace wrenfall
