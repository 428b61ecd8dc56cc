/*
 * Keeps the rows of a bound list and brackets each change with the begin and end calls of
 * `QAbstractListModel`, so that attached layouts follow. Removed entries live until those calls
 * are done, and only then does their ownership end.
 */
#include "engine/binding/Collection.h"

#include <QJSEngine>

namespace wrenfall {

QObject* CollectionModel::ContextAt(int index) const
{
    return index >= 0 && index < Count() ? entries[index].Item : nullptr;
}

void CollectionModel::RemoveAt(int index)
{
    beginRemoveRows({}, index, index);
    // Retired after the layouts have let go of it.
    const Entry removed = std::move(entries.at(index));
    entries.erase(entries.begin() + index);
    endRemoveRows();
    emit countChanged();
}

void CollectionModel::Move(int from, int to)
{
    // Qt counts the target row before the removal: to move row 1 to 3, it is told 4. It refuses a
    // move onto the same place, and nothing is left to do.
    if (!beginMoveRows({}, from, from, {}, to > from ? to + 1 : to))
        return;
    Entry moved = std::move(entries.at(from));
    entries.erase(entries.begin() + from);
    // The erase has shifted later rows down, so `to` is now the final index.
    entries.insert(entries.begin() + to, std::move(moved));
    endMoveRows();
}

void CollectionModel::Clear()
{
    if (IsEmpty())
        return;
    beginRemoveRows({}, 0, Count() - 1);
    const auto removed = std::exchange(entries, {});
    endRemoveRows();
    emit countChanged();
}

int CollectionModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }

QVariant CollectionModel::data(const QModelIndex& index, int) const
{
    return QVariant::fromValue(ContextAt(index.row()));
}

QHash<int, QByteArray> CollectionModel::roleNames() const { return {{Qt::UserRole, "context"}}; }

void CollectionModel::InsertEntry(int index, Entry entry)
{
    // Otherwise a script would adopt, and later delete, what ContextAt hands it.
    QJSEngine::setObjectOwnership(entry.Item, QJSEngine::CppOwnership);
    beginInsertRows({}, index, index);
    entries.insert(entries.begin() + index, std::move(entry));
    endInsertRows();
    emit countChanged();
}

int CollectionModel::IndexOfItem(const QObject* item) const
{
    const auto found = std::ranges::find(entries, item, &Entry::Item);
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

} // namespace wrenfall

#include "moc_Collection.cpp"
