#pragma once

#include "engine/Event.h"

#include <QQuickItem>

namespace wrenfall {

/// Lets what it holds drift across the background at a pace of its own, and come in again on the other side.
class BackgroundScroller : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// Where its position wraps around.
    Q_PROPERTY(QRectF driftArea MEMBER driftArea)

public:
    BackgroundScroller();

private:
    void Drift(float elapsed);

    QRectF driftArea{QPointF(-50, -100), QPointF(1050, 900)};
    /// Units per second.
    QPointF moveVector;
    Subscription update;
};

} // namespace wrenfall
