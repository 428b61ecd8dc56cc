#pragma once

#include "engine/Singleton.h"
#include "engine/data/Dictionary.h"

namespace wrenfall {

class DataFolder;

/// Small settings and flags by key. Changes reach the disk with `Save`, which the engine also calls when the game
/// is paused or ends.
class Preferences : public Singleton<Preferences> {
public:
    explicit Preferences(DataFolder& folder);
    ~Preferences();

    bool HasKey(const QString& key) const { return values.Contains(key); }
    QString GetString(const QString& key, const QString& fallback = u""_s) const;
    int GetInt(const QString& key, int fallback = 0) const;
    float GetFloat(const QString& key, float fallback = 0) const;

    void SetString(const QString& key, const QString& value);
    void SetInt(const QString& key, int value) { SetString(key, ToText(value)); }
    void SetFloat(const QString& key, float value) { SetString(key, ToText(value)); }
    void DeleteKey(const QString& key);
    void DeleteAll();

    /// False, and logged, when the file cannot be written; the next call tries again.
    bool Save();

    /// Moves with every change of a value, and differs between two preferences: a reader may keep what it made of the
    /// values for as long as this stays the same.
    quint64 Changes() const { return changes; }

private:
    void Changed();

    DataFolder& folder;
    Dictionary<QString> values;
    bool hasChanges = false;
    quint64 changes = 0;
};

} // namespace wrenfall
