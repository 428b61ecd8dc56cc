#pragma once

#include "engine/binding/Collection.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

namespace wrenfall {

/// Shows one pooled item for each element of a collection. The items stand in its place inside its parent,
/// so a Row, Column, Flow or layout arranges them.
class PooledItemsSetter : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(PooledRepeater)
    Q_PROPERTY(wrenfall::CollectionModel* model READ Model WRITE SetModel NOTIFY modelChanged)
    /// Without a model: this many items, which get an index and no view model.
    Q_PROPERTY(int times MEMBER times NOTIFY modelChanged)
    Q_PROPERTY(QQmlComponent* delegate READ ItemTemplate WRITE SetItemTemplate NOTIFY delegateChanged)
    Q_PROPERTY(int count READ Count NOTIFY countChanged)
    Q_CLASSINFO("DefaultProperty", "delegate")

public:
    explicit PooledItemsSetter(QQuickItem* parent = nullptr);

    CollectionModel* Model() const { return model; }
    void SetModel(CollectionModel* collection);
    QQmlComponent* ItemTemplate() const { return itemTemplate; }
    void SetItemTemplate(QQmlComponent* component);
    int Count() const { return model ? model->Count() : std::max(times, 0); }

    /// None while that element has no item.
    Q_INVOKABLE QQuickItem* itemAt(int index) const;

signals:
    void modelChanged();
    void delegateChanged();
    void countChanged();
    void itemCreated(QQuickItem* item);
    void itemDestroyed(QQuickItem* item);

protected:
    struct Item {
        const QObject* Context = nullptr; ///< only compared
        int Index = 0;
        QPointer<QQuickItem> Object;
    };

    /// The elements that get an item: from `first` up to, not including, `second`.
    virtual std::pair<int, int> ShownRange() const { return {0, Count()}; }
    virtual QQuickItem* Target() { return parentItem(); }
    virtual void OnItemCreated(QQuickItem&) {}
    virtual void OnItemsChanged();

    /// In the collection's order.
    const std::vector<Item>& Items() const { return items; }
    /// Brings the items in line with the collection; those whose element stays are kept.
    void Synchronize();
    void componentComplete() override;

private:
    void MatchItems();
    QObject* ContextAt(int index) const { return model ? model->ContextAt(index) : nullptr; }
    Item CreateItem(int index);
    void RemoveItem(const Item& item);
    void ClearItems();

    QPointer<CollectionModel> model;
    int times = 0;
    QPointer<QQmlComponent> itemTemplate;
    std::vector<Item> items;
    int reportedCount = 0;
    bool isSynchronizing = false;
    bool isOutdated = false;
};

} // namespace wrenfall
