#pragma once

#include "engine/binding/Context.h"

#include <QColor>
#include <QRectF>

namespace wrenfall {

class DraggableFactory;

/// The line from the middle of a supplier to the rim of the unit that takes its product. It follows both by itself.
class SupplyLine : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// In board units, y up.
    BOUND(QPointF, Start)
    /// 0 when the supplier stands too close for a line.
    BOUND(double, Length, 0)
    /// In degrees, anticlockwise from the right.
    BOUND(double, Angle, 0)
    BOUND(QColor, Color)
    /// What the colour says, a phrase that takes the names of `From` and `To`; empty where it says nothing.
    BOUND(QString, Meaning)
    /// The supplier's and the taker's product names.
    BOUND(QString, From)
    BOUND(QString, To)
    BOUND(bool, IsShown, false)

public:
    /// How far before the middle of a unit of diameter 75 a line ends.
    static constexpr double DISTANCE_TO_POSITION = 34;

    SupplyLine(int slot, const DraggableFactory& supplier, const DraggableFactory& receiver);

    /// Its index among the receiver's suppliers.
    const int Slot;

    void Cull(const QRectF& view);

private:
    const DraggableFactory& supplier;
    const DraggableFactory& receiver;
};

} // namespace wrenfall
