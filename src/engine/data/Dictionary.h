#pragma once

#include "engine/Error.h"
#include "engine/Text.h"

#include <QHash>

#include <list>
#include <ranges>

namespace wrenfall {

/// A map from text to T that keeps the order of insertion, as saves and screens need it.
/// A value keeps its address until it is removed, also when the dictionary is moved.
template <class T>
class Dictionary {
public:
    using Entry = std::pair<const QString, T>;

    Dictionary() = default;
    Dictionary(std::initializer_list<Entry> initial) : entries(initial) { BuildIndex(); }
    Dictionary(const Dictionary& other) : entries(other.entries) { BuildIndex(); }
    Dictionary(Dictionary&&) noexcept = default;
    Dictionary& operator=(const Dictionary& other) { return *this = Dictionary(other); }
    Dictionary& operator=(Dictionary&&) noexcept = default;

    /// None when the key is absent.
    T* Find(const QString& key)
    {
        const auto found = index.constFind(key);
        return found == index.cend() ? nullptr : &(*found)->second;
    }
    const T* Find(const QString& key) const { return const_cast<Dictionary*>(this)->Find(key); }
    bool Contains(const QString& key) const { return index.contains(key); }

    /// Throws `Error` when the key is absent.
    T& At(const QString& key)
    {
        if (T* value = Find(key))
            return *value;
        throw Error(Format(u"There is no entry \"{0}\"", key));
    }
    const T& At(const QString& key) const { return const_cast<Dictionary*>(this)->At(key); }

    T ValueOr(const QString& key, T fallback = {}) const
    {
        const T* value = Find(key);
        return value ? *value : fallback;
    }

    /// Appends a default value when the key is absent.
    T& operator[](const QString& key)
    {
        if (T* value = Find(key))
            return *value;
        index.insert(key, entries.emplace(entries.end(), key, T{}));
        return entries.back().second;
    }

    bool Remove(const QString& key)
    {
        if (!Contains(key))
            return false;
        entries.erase(index.take(key));
        return true;
    }

    void Clear() { *this = Dictionary(); }
    int Count() const { return static_cast<int>(entries.size()); }
    bool IsEmpty() const { return entries.empty(); }

    auto Keys() const { return std::views::keys(entries); }
    auto Values() { return std::views::values(entries); }
    auto Values() const { return std::views::values(entries); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    void BuildIndex()
    {
        for (auto entry = entries.begin(); entry != entries.end(); ++entry)
            index.insert(entry->first, entry);
    }

    std::list<Entry> entries;
    QHash<QString, typename std::list<Entry>::iterator> index;
};

} // namespace wrenfall
