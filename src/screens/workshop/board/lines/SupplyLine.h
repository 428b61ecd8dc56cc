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
    /// Both ends stand on the board, the receiver takes supplies, and they stand far enough apart.
    BOUND(bool, IsDrawn, false)
    /// One of its ends is being dragged: the line is drawn as an item of its own, which follows the drag at no cost to
    /// the picture of the others.
    BOUND(bool, IsHeld, false)

public:
    /// How far before the middle of a unit of diameter 75 a line ends.
    static constexpr double DISTANCE_TO_POSITION = 34;

    SupplyLine(int slot, const DraggableFactory& supplier, const DraggableFactory& receiver);

    /// Its index among the receiver's suppliers.
    const int Slot;

    void Update();
    /// The rectangle between the middles of both ends, and as far around as the line is wide.
    QRectF Span() const;

private:
    const DraggableFactory& supplier;
    const DraggableFactory& receiver;
};

} // namespace wrenfall
