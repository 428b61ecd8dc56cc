#pragma once

#include "engine/Event.h"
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
    explicit RewardTimerContext(QString rewardType);

    const QString RewardType;

    void Update(float elapsed);
    bool IsCoolingDown() const { return !Time.value().isNull(); }
    /// As last shown.
    double SecondsLeft() const { return timeRemaining; }

private:
    /// The seconds last shown.
    double timeRemaining = 0;
    /// The board may be on show under the options while the language changes: the time is written anew then.
    Subscription languageChanges;
};

} // namespace wrenfall
