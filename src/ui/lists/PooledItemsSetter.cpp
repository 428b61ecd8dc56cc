/*
 * Keeps one pooled item for each wanted element of a collection, or for each of `times` indexes
 * without one. A new model, count, order or template ends in `Synchronize`, which keeps the items
 * whose element stays, gives the others back to the template's pool and takes new ones from it.
 * Nothing is made until the component is complete and has a template.
 */
#include "ui/lists/PooledItemsSetter.h"

#include "ui/Layouts.h"
#include "ui/lists/TemplatePoolManager.h"

#include <QScopedValueRollback>

namespace wrenfall {

PooledItemsSetter::PooledItemsSetter(QQuickItem* parent) : QQuickItem(parent)
{
    // Keeps layouts from giving it room of its own.
    setVisible(false);
    connect(this, &PooledItemsSetter::modelChanged, this, &PooledItemsSetter::Synchronize);
}

void PooledItemsSetter::SetModel(CollectionModel* collection)
{
    if (collection == model)
        return;
    if (model)
        model->disconnect(this);
    model = collection;
    if (model) {
        connect(model, &CollectionModel::countChanged, this, &PooledItemsSetter::Synchronize);
        connect(model, &CollectionModel::rowsMoved, this, &PooledItemsSetter::Synchronize);
        // A `QPointer` is already null when `destroyed` comes, so `Count` falls back to `times`
        // and the items of the dead collection go.
        connect(model, &QObject::destroyed, this, &PooledItemsSetter::modelChanged);
    }
    emit modelChanged();
}

void PooledItemsSetter::SetItemTemplate(QQmlComponent* component)
{
    if (component == itemTemplate)
        return;
    // Must come before the new template is set: `RemoveItem` returns items to the pool of the
    // present `itemTemplate`.
    ClearItems();
    itemTemplate = component;
    Synchronize();
    emit delegateChanged();
}

QQuickItem* PooledItemsSetter::itemAt(int index) const
{
    const auto found = std::ranges::find(items, index, &Item::Index);
    return found == items.end() ? nullptr : found->Object.data();
}

void PooledItemsSetter::OnItemsChanged()
{
    QQuickItem* next = this;
    for (const Item& item : items | std::views::reverse) {
        // From the back: with a, b and c, c goes before this item, b before c and a before b.
        if (item.Object)
            item.Object->stackBefore(std::exchange(next, item.Object));
    }
}

void PooledItemsSetter::Synchronize()
{
    // A new item's bindings may change what is asked for.
    isOutdated = true;
    // A call from within the loop below only leaves its mark in `isOutdated`, which brings another
    // round.
    if (isSynchronizing || !isComponentComplete() || !itemTemplate)
        return;
    const QScopedValueRollback synchronizing(isSynchronizing, true);
    while (std::exchange(isOutdated, false)) {
        MatchItems();
        OnItemsChanged();
        if (std::exchange(reportedCount, Count()) != Count())
            emit countChanged();
    }
}

void PooledItemsSetter::componentComplete()
{
    QQuickItem::componentComplete();
    Synchronize();
}

void PooledItemsSetter::MatchItems()
{
    const auto [first, end] = ShownRange();
    QMultiHash<const QObject*, int> wanted;
    // Filled from the end because `take` returns the value inserted last: with the same context at
    // 0 and 1, the first item gets 0.
    for (int index = end - 1; index >= first; --index)
        wanted.insert(ContextAt(index), index);

    std::vector<Item> matched(end - first);
    for (Item& item : std::exchange(items, {})) {
        // Without a view model the index alone decides: when `times` falls from 5 to 3, items 3
        // and 4 go.
        const bool stays = item.Context ? wanted.contains(item.Context) : wanted.contains(nullptr, item.Index);
        if (!item.Object || !stays) {
            RemoveItem(item);
            continue;
        }
        if (const int index = item.Context ? wanted.take(item.Context) : item.Index; index != item.Index)
            Layouts::Hand(*item.Object, nullptr, item.Index = index);
        matched[item.Index - first] = item;
    }

    for (int index = first; index < end; ++index) {
        // Creating an item may have shrunk the collection; an index past its end stays empty until
        // the next round.
        if (!matched[index - first].Object && index < Count())
            matched[index - first] = CreateItem(index);
    }
    items = std::move(matched);
}

PooledItemsSetter::Item PooledItemsSetter::CreateItem(int index)
{
    QObject* const context = ContextAt(index);
    QQuickItem* const object = TemplatePoolManager::PopInstance(*itemTemplate, Target(), context, index);
    if (object) {
        OnItemCreated(*object);
        emit itemCreated(object);
    }
    return {context, index, object};
}

void PooledItemsSetter::RemoveItem(const Item& item)
{
    if (!item.Object)
        return;
    emit itemDestroyed(item.Object);
    TemplatePoolManager::PushInstance(*itemTemplate, *item.Object);
}

void PooledItemsSetter::ClearItems()
{
    for (const Item& item : std::exchange(items, {}))
        RemoveItem(item);
}

} // namespace wrenfall

#include "moc_PooledItemsSetter.cpp"
