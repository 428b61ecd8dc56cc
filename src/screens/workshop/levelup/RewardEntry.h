#pragma once

#include "engine/binding/Context.h"

#include <QColor>
#include <QPointF>

namespace wrenfall {

class MoveAlongContext;

/// One segment of the level-up's reward scale: the positions above `LeftPos` up to `RightPos`, and what they bring.
class RewardEntry : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString RewardType READ RewardType CONSTANT)
    Q_PROPERTY(int LeftPos READ LeftPos CONSTANT)
    Q_PROPERTY(int RightPos READ RightPos CONSTANT)
    /// Where the segment's bar begins and ends, as fractions of the scale.
    BOUND(QPointF, AnchorPos)
    BOUND(QColor, Color, QColor::fromRgbF(0, 0, 0, 0))
    BOUND(QColor, IconColor, QColor::fromRgbF(0, 0, 0, 0))
    /// Of lore and gems; -1 for the others.
    BOUND(double, Amount, -1)
    /// No window reaches it.
    BOUND(bool, IsLocked, false)
    /// `Chance` when the last roll was answered.
    BOUND(double, OldChance, -1)
    /// In the current window, from 0 to 1.
    BOUND(double, Chance, 0)
    BOUND(QString, Icon, u""_s)
    BOUND(QString, TooltipText, u""_s)

public:
    RewardEntry(MoveAlongContext& parent, int leftPos, int rightPos, QString rewardType);

    QString RewardType() const { return rewardType; }
    int LeftPos() const { return leftPos; }
    int RightPos() const { return rightPos; }

    /// Aims the window at this reward.
    Q_INVOKABLE void MaximizeChance();

private:
    MoveAlongContext& parent;
    /// Exclusive.
    const int leftPos;
    /// Inclusive; 60 for the last segment.
    const int rightPos;
    const QString rewardType;
};

} // namespace wrenfall
