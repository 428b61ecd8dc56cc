#pragma once

#include "ui/lists/PooledItemsSetter.h"

namespace wrenfall {

/// The inside of `PooledList` and `PooledGrid`: pooled items in rows and columns.
/// With a `cellHeight`, only the rows in view have items; without one, each row is as high as its highest item.
class PooledCells : public wrenfall::PooledItemsSetter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int columns MEMBER columns NOTIFY columnsChanged)
    Q_PROPERTY(qreal cellHeight MEMBER cellHeight NOTIFY cellHeightChanged)
    Q_PROPERTY(qreal spacing MEMBER spacing NOTIFY spacingChanged)
    Q_PROPERTY(qreal viewTop MEMBER viewTop NOTIFY viewChanged)
    Q_PROPERTY(qreal viewHeight MEMBER viewHeight NOTIFY viewChanged)

public:
    explicit PooledCells(QQuickItem* parent = nullptr);

    /// Where the row of that element begins.
    Q_INVOKABLE qreal topOf(int index) const;

signals:
    /// Another row now stands where one was laid out before, from that index on: the collection changed under the
    /// rows. Scrolling shifts nothing.
    void shifted(int fromIndex);
    void columnsChanged();
    void cellHeightChanged();
    void spacingChanged();
    void viewChanged();

protected:
    std::pair<int, int> ShownRange() const override;
    QQuickItem* Target() override { return this; }
    void OnItemCreated(QQuickItem& item) override;
    void OnItemsChanged() override { polish(); }
    void updatePolish() override;

private:
    int Columns() const { return std::max(columns, 1); }
    qreal CellWidth() const { return (width() + spacing) / Columns() - spacing; }
    qreal Pitch() const { return cellHeight + spacing; }
    void Size(QQuickItem& item) const;
    void FindShift();

    int columns = 1;
    qreal cellHeight = 0;
    qreal spacing = 0;
    qreal viewTop = 0;
    qreal viewHeight = 0;
    bool isViewMoved = false;
    /// What each index showed when the rows were last laid out: a row tells what it shows by its name, so that a list
    /// built anew with other view models for the same rows does not count as moved.
    struct Shown {
        const QObject* Context = nullptr; ///< only compared
        QString Name;
    };
    QHash<int, Shown> laidOut;
};

} // namespace wrenfall
