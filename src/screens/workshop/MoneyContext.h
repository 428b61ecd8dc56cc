#pragma once

#include "engine/binding/Context.h"

namespace wrenfall {

class GameModel;

/// The money display of one workshop.
class MoneyContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND(double, VisibleMoney, 0)

public:
    explicit MoneyContext(const GameModel& model) : model(model) {}

    /// Shows the model's money at once.
    void ReloadMoney();
    void ViewArrived(double amount);

private:
    const GameModel& model;
};

} // namespace wrenfall
