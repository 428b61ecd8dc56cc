#pragma once

#include "engine/binding/Context.h"

#include <QPointF>

namespace wrenfall {

/// One icon of a pool, which tweens move and `FlyingIcons` draws.
class FlyingIcon : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Of its centre.
    BOUND(QPointF, Position, OFFSCREEN)
    BOUND(double, Scale, 1)
    BOUND(double, Opacity, 1)
    /// The sprite's name, such as "Coin/coin3_0".
    BOUND(QString, Sprite)
    BOUND(bool, IsFlying, false)

public:
    static constexpr QPointF OFFSCREEN{10000, 10000};
};

} // namespace wrenfall
