#include "ui/lists/PooledCells.h"

#include "engine/Numbers.h"

namespace wrenfall {

PooledCells::PooledCells(QQuickItem* parent) : PooledItemsSetter(parent)
{
    setVisible(true);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::polish);
    for (const auto changed :
         {&PooledCells::columnsChanged, &PooledCells::cellHeightChanged, &PooledCells::spacingChanged})
        connect(this, changed, this, &PooledCells::Synchronize);
    // Scrolling trades rows when the list is laid out, not while the view moves: a row taken away in the middle of a
    // drag would take the press with it and stop the view, which then moves back while it still reports the move.
    connect(this, &PooledCells::viewChanged, this, [this] {
        if (cellHeight > 0) {
            isViewMoved = true;
            polish();
        }
    });
}

qreal PooledCells::topOf(int index) const
{
    const QQuickItem* item = itemAt(index);
    return cellHeight <= 0 && item ? item->y() : index / Columns() * Pitch();
}

std::pair<int, int> PooledCells::ShownRange() const
{
    if (cellHeight <= 0)
        return {0, Count()};
    // Always as many rows, so that scrolling only ever trades one item for another.
    const int rows = (Count() + Columns() - 1) / Columns();
    const int shownRows = std::clamp(Saturate(viewHeight / Pitch() + 2), 0, rows);
    const int firstRow = std::clamp(Saturate(viewTop / Pitch()), 0, rows - shownRows);
    return {firstRow * Columns(), std::min((firstRow + shownRows) * Columns(), Count())};
}

void PooledCells::OnItemCreated(QQuickItem& item)
{
    Size(item);
    connect(&item, &QQuickItem::heightChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
    connect(&item, &QQuickItem::visibleChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
}

void PooledCells::updatePolish()
{
    if (std::exchange(isViewMoved, false))
        Synchronize();
    int cell = cellHeight > 0 ? ShownRange().first : 0;
    qreal top = 0;
    qreal nextTop = cell / Columns() * Pitch();
    for (const Item& item : std::vector(Items())) {
        // A hidden item leaves no gap, unless the rows are reckoned and not measured.
        if (!item.Object || (cellHeight <= 0 && isVisible() && !item.Object->isVisible()))
            continue;
        const int column = cell++ % Columns();
        if (column == 0)
            top = nextTop;
        Size(*item.Object);
        item.Object->setPosition({column * (CellWidth() + spacing), top});
        nextTop = std::max(nextTop, top + item.Object->height() + spacing);
    }
    if (cellHeight > 0)
        nextTop = (Count() + Columns() - 1) / Columns() * Pitch();
    setImplicitHeight(std::max(nextTop - spacing, 0.0));
    FindShift();
}

void PooledCells::FindShift()
{
    int shiftedFrom = -1;
    QHash<int, Shown> shown;
    for (const Item& item : Items()) {
        if (!item.Object || !item.Context)
            continue;
        const Shown now{item.Context, item.Object->objectName()};
        shown.insert(item.Index, now);
        const auto before = laidOut.constFind(item.Index);
        if (before == laidOut.cend() || before->Context == now.Context)
            continue;
        if ((now.Name.isEmpty() || now.Name != before->Name) && (shiftedFrom < 0 || item.Index < shiftedFrom))
            shiftedFrom = item.Index;
    }
    laidOut = std::move(shown);
    if (shiftedFrom >= 0)
        emit shifted(shiftedFrom);
}

void PooledCells::Size(QQuickItem& item) const
{
    item.setWidth(CellWidth());
    if (cellHeight > 0)
        item.setHeight(cellHeight);
}

} // namespace wrenfall

#include "moc_PooledCells.cpp"
