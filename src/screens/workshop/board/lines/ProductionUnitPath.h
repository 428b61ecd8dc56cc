#pragma once

#include "engine/binding/Collection.h"
#include "engine/binding/Context.h"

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

    void Update();

private:
    void SetUp();
    void SetColors();

    const DraggableFactory& receiver;
    const BoardContext& board;
    int contextVersion = -1;
};

} // namespace wrenfall
