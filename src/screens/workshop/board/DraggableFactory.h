#pragma once

#include "engine/binding/Context.h"
#include "screens/workshop/money/ITransportTarget.h"

#include <QRectF>

Q_MOC_INCLUDE("screens/workshop/board/BoardUnitBaseContext.h")
Q_MOC_INCLUDE("screens/workshop/board/lines/ProductionUnitPath.h")

namespace wrenfall {

class BoardContext;
class BoardUnitBaseContext;
class ProductionUnitPath;

/// A factory or an expedition as a piece on the board: gives it its first place, and lets the player drag it.
/// All points are in board units, y up.
class DraggableFactory : public wrenfall::Context, public ITransportTarget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(wrenfall::BoardUnitBaseContext* Unit READ GetUnit CONSTANT)
    BOUND_CHILD(ProductionUnitPath, Path)
    /// Where it is drawn, which is off the grid during a drag.
    BOUND(QPointF, Place)
    BOUND(bool, IsDragged, false)
    /// It is visible and has its place.
    BOUND(bool, IsOnBoard, false)
    BOUND(bool, IsInView, false)
    /// The highest is drawn in front.
    BOUND(int, Order, 0)

public:
    DraggableFactory(BoardUnitBaseContext& unit, BoardContext& board);

    BoardUnitBaseContext& Unit;

    /// Follows the unit when it appears, goes, or is moved by its model.
    void Update();
    void Cull(const QRectF& view);

    Q_INVOKABLE void OnPress(QPointF pointer);
    Q_INVOKABLE void OnDrag(QPointF pointer);
    Q_INVOKABLE void OnEndDrag();
    /// What it shows of itself where it is drawn, which placement keeps in view and clear of the controls over the
    /// board. A layout may check its drawing against it.
    Q_INVOKABLE QRectF Footprint() const;

    IWaitForView* ViewModel() const override;
    QPointF BoardPoint() const override { return Place; }
    BoardUnitBaseContext* GetUnit() const { return &Unit; }

private:
    void SetUp();
    QPointF LandingPoint() const;

    BoardContext& board;
    int contextVersion = -1;
    /// From the pointer to the unit's middle.
    QPointF grip;
};

} // namespace wrenfall
