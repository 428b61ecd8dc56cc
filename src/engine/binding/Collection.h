#pragma once

#include "engine/binding/Owned.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

/// A list of view models that layouts bind to. The header needs only a forward declaration of the type.
#define BOUND_LIST(Type, Name)                                                                                         \
    Q_PROPERTY(wrenfall::CollectionModel* Name READ Get##Name CONSTANT)                                                \
public:                                                                                                                \
    wrenfall::Collection<wrenfall::Type> Name;                                                                         \
    wrenfall::CollectionModel* Get##Name() { return &Name; }

namespace wrenfall {

/// A collection as layouts see it: a list model with the one role "context".
class CollectionModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int Count READ Count NOTIFY countChanged)

public:
    int Count() const { return static_cast<int>(entries.size()); }
    bool IsEmpty() const { return entries.empty(); }
    /// None when the index is out of range.
    Q_INVOKABLE QObject* ContextAt(int index) const;

    void RemoveAt(int index);
    void Move(int from, int to);
    void Clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

protected:
    struct Entry {
        QObject* Item;
        Owned<QObject> Ownership; ///< empty for a borrowed item
    };

    void InsertEntry(int index, Entry entry);
    int IndexOfItem(const QObject* item) const;

    std::vector<Entry> entries;
};

/// An ordered list of view models. It owns those that it made or was given as `Owned`, and retires them when they
/// leave; one added as a plain pointer is borrowed and must be removed before it goes.
template <class T>
class Collection final : public CollectionModel {
public:
    /// Goes by index, so items may be added during a loop.
    struct Iterator {
        const Collection* List;
        int Index;

        T* operator*() const { return (*List)[Index]; }
        void operator++() { ++Index; }
        bool operator==(std::default_sentinel_t) const { return Index >= List->Count(); }
    };

    template <class Made = T, class... Arguments>
    Made& Emplace(Arguments&&... arguments)
    {
        auto made = MakeOwned<Made>(std::forward<Arguments>(arguments)...);
        Made& result = *made;
        Add(std::move(made));
        return result;
    }

    void Add(Owned<T> item) { Insert(Count(), std::move(item)); }
    void Add(T* borrowed) { Insert(Count(), borrowed); }
    void Insert(int index, Owned<T> item) { InsertEntry(index, {item.get(), std::move(item)}); }
    void Insert(int index, T* borrowed) { InsertEntry(index, {borrowed, nullptr}); }

    bool Remove(const T* item)
    {
        const int index = IndexOf(item);
        if (index >= 0)
            RemoveAt(index);
        return index >= 0;
    }

    int IndexOf(const T* item) const { return IndexOfItem(item); }
    bool Contains(const T* item) const { return IndexOf(item) >= 0; }

    /// The first item that matches, or none.
    template <class Predicate>
    T* Find(Predicate matches) const
    {
        for (T* item : *this) {
            if (matches(*item))
                return item;
        }
        return nullptr;
    }

    T* operator[](int index) const { return static_cast<T*>(entries.at(index).Item); }
    Iterator begin() const { return {this, 0}; }
    std::default_sentinel_t end() const { return {}; }
};

} // namespace wrenfall
