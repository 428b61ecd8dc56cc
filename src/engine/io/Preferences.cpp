/*
 * Holds settings as text by key in memory and keeps them in one JSON file. The constructor loads
 * that file, and setters and deletions that alter something call `Changed`, which marks the values
 * for `Save` and takes a fresh stamp. The destructor saves what is still pending.
 */
#include "engine/io/Preferences.h"

#include "engine/Log.h"
#include "engine/data/Json.h"
#include "engine/io/DataFolder.h"

namespace wrenfall {
namespace {

const QString FILE_NAME = u"preferences.json"_s;

/// Shared by every instance, so that a new one never repeats the stamp of one before it.
quint64 lastChange = 0;

} // namespace

Preferences::Preferences(DataFolder& folder) : folder(folder), changes(++lastChange)
{
    // Only damaged JSON is handled here; a `FileError` from reading goes on to the caller.
    try {
        if (const auto content = folder.Read(FILE_NAME))
            values = FromJsonText<Dictionary<QString>>(*content);
    } catch (const JsonError& error) {
        Log::Error(Format(u"The preferences are damaged and start empty: {0}", error.Message()));
        // Moving the file keeps its content from being overwritten by the next save.
        folder.Rename(FILE_NAME, FILE_NAME + u".damaged"_s);
    }
}

Preferences::~Preferences() { Save(); }

QString Preferences::GetString(const QString& key, const QString& fallback) const
{
    return values.ValueOr(key, fallback);
}

int Preferences::GetInt(const QString& key, int fallback) const
{
    bool isNumber = false;
    // A missing key reads as empty text, which is no number, so it gives the fallback just as
    // "12a" does.
    const int value = GetString(key).toInt(&isNumber);
    return isNumber ? value : fallback;
}

float Preferences::GetFloat(const QString& key, float fallback) const
{
    bool isNumber = false;
    const float value = GetString(key).toFloat(&isNumber);
    return isNumber ? value : fallback;
}

void Preferences::SetString(const QString& key, const QString& value)
{
    const QString stored = value.isNull() ? u""_s : value;
    // Setting an equal value again leaves both the stamp and the file alone.
    if (const QString* known = values.Find(key); known && *known == stored)
        return;
    values[key] = stored;
    Changed();
}

void Preferences::DeleteKey(const QString& key)
{
    if (values.Remove(key))
        Changed();
}

void Preferences::DeleteAll()
{
    if (values.IsEmpty())
        return;
    values.Clear();
    Changed();
}

void Preferences::Changed()
{
    hasChanges = true;
    changes = ++lastChange;
}

bool Preferences::Save()
{
    try {
        if (hasChanges)
            folder.Write(FILE_NAME, JsonText(ToJson(values), 2).toUtf8());
        // Reached only if `Write` did not throw, so after a failure the changes stay pending.
        hasChanges = false;
    } catch (const FileError& error) {
        Log::Error(error.Message());
    }
    return !hasChanges;
}

} // namespace wrenfall
