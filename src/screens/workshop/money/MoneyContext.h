#pragma once

#include "engine/Event.h"
#include "engine/binding/Context.h"
#include "screens/workshop/money/IWaitForView.h"

namespace wrenfall {

class GameModel;

/// Where the coins of a sale from storage start.
class StorageWaitForViewContext : public wrenfall::Context, public IWaitForView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    static inline const QString STORAGE = u"Storage"_s;

    QString TransportIdentifier() const override { return STORAGE; }
};

/// The money display of one workshop. It lags behind the model by the coins that are still in the air.
class MoneyContext : public wrenfall::Context, public IWaitForView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND_CHILD(StorageWaitForViewContext, StorageContext)
    /// Never below 0.
    BOUND(double, VisibleMoney, 0)
    /// With up to eighteen digits, and past them as "$48.0E24".
    BOUND(QString, DetailedMoney)
    /// "($12 million)"; none for a sum that needs no name.
    BOUND(QString, TextMoney)
    /// 0 without any money.
    BOUND(int, OrderOfMagnitude, 0)
    BOUND(double, OnlineIncomePerMinute, 0)
    BOUND(double, TimeWarpIncomePerMinute, 0)
    BOUND(bool, ShowOfflineMode, false)

public:
    explicit MoneyContext(const GameModel& model);

    void Update(float elapsed, double vendorRevenuePerMinute, double timeWarpRevenuePerMinute);
    /// Shows the model's money at once.
    void ReloadMoney();

    QString TransportIdentifier() const override;
    void ViewSent(const QString&, double amount) override { money -= amount; }
    void ViewArrived(const QString&, double amount, bool) override { money += amount; }

private:
    void FollowMoney();
    void Show(double amount);

    const GameModel& model;
    /// What has visibly arrived.
    double money;
    Subscription languageChanges;
};

} // namespace wrenfall
