#pragma once

#include "engine/binding/Collection.h"
#include "engine/binding/Context.h"

#include <QPropertyNotifier>

#include <vector>

namespace wrenfall {

class BoardContext;
class DraggableFactory;
class SupplyLine;

/// The supply lines that run into one unit.
class ProductionUnitPath : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND_LIST(SupplyLine, Lines)

public:
    ProductionUnitPath(const DraggableFactory& receiver, const BoardContext& board) : receiver(receiver), board(board)
    {
    }

    /// `recull` when a piece or the view has moved since the last update; otherwise the lines keep what they show
    /// unless they are made anew, change colour or their receiver stops taking supplies. False when no line can have
    /// changed.
    bool Update(bool recull);

private:
    void SetUp();
    void SetColors();

    const DraggableFactory& receiver;
    const BoardContext& board;
    int contextVersion = -1;
    bool tookSupplies = false;
    /// A line's colour, or whether it is drawn or held, has changed since the last update.
    bool lookChanged = false;
    std::vector<QPropertyNotifier> looks;
};

} // namespace wrenfall
