#pragma once

#include "engine/Event.h"
#include "engine/time/Sequence.h"
#include "ui/flights/FlyingIcon.h"

#include <QQuickItem>

namespace wrenfall {

/// Flies a received reward's icon from this item's centre to its `RewardDestination`. `value` names the icon while the
/// reward is on show, and the flight starts when it turns empty. One reward flies at a time, in the whole game.
/// `RewardFlight` draws it.
class RewardReceivedAnimation : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString value MEMBER value WRITE SetValue)
    /// While it holds, a reward is dropped instead of flown.
    Q_PROPERTY(bool noRewardAnim MEMBER noRewardAnim)
    Q_PROPERTY(bool waitForClosedWorldmap MEMBER waitForClosedWorldmap)
    Q_PROPERTY(bool worldmapOpen MEMBER worldmapOpen)
    Q_PROPERTY(wrenfall::FlyingIcon* icon READ Icon CONSTANT)

public:
    RewardReceivedAnimation();

    void SetValue(const QString& next);
    FlyingIcon* Icon() { return &icon; }

private:
    void Remember(const QString& name);
    void Fly();
    void EndFlight();

    static inline QPointer<RewardReceivedAnimation> flying;

    QString value;
    bool noRewardAnim = false;
    bool waitForClosedWorldmap = false;
    bool worldmapOpen = false;

    QString currentValue;
    QString sprite;
    bool startOnWorldmapClosed = false;
    FlyingIcon icon;
    Sequence flight;
    Subscription update;
};

} // namespace wrenfall
