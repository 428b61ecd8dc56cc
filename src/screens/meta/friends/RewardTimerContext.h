#pragma once

#include "engine/binding/Context.h"

namespace wrenfall {

/// The cool-down of one reward type of the friends' board. While it runs, no cell of that type can be rolled.
class RewardTimerContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    /// None while the type can be rolled.
    BOUND(QString, Time)

public:
    explicit RewardTimerContext(QString rewardType) : RewardType(std::move(rewardType)) {}

    const QString RewardType;

    void Update(float elapsed);
    bool IsCoolingDown() const { return !Time.value().isNull(); }

private:
    /// The seconds last shown.
    double timeRemaining = 0;
};

} // namespace wrenfall
