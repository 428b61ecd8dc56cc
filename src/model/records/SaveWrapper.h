#pragma once

#include "engine/data/Record.h"

#include <QString>

namespace wrenfall {

enum class HashForm {
    Local,  ///< the JSON and the seed: what the game writes
    Server, ///< also the server's times, so that they cannot be changed on the way
};

/// Both workshops as they are stored and exchanged: the save file, the body of a server save and the answer to a
/// load. Any field may be none. model/SaveWrapping.h fills and reads it.
struct SaveWrapper {
    /// The server's clock when it answered, and when it last stored each workshop: milliseconds as decimal text.
    QString CurrentTime;
    QString LastModified;
    QString LastModifiedEvent;
    /// The hashes of each workshop's unpacked JSON.
    QString VH4SH;
    QString EventVH4SH;
    /// Each workshop's JSON, packed. The core workshop is also read from plain JSON.
    QString Savedata;
    QString EventSavedata;
    /// Plain JSON of the server's core workshop that this save replaces.
    QString BackupSavedata;
    QString Version;

    QString CoreHash(const QString& json, HashForm form, const QString& seed) const;
    QString EventHash(const QString& json, HashForm form, const QString& seed) const;

    /// How long the server has held each workshop; 0 when a time is missing, malformed or in the future.
    float SecondsSinceCoreStored() const;
    float SecondsSinceEventStored() const;

    JSON_FIELDS(FIELD(CurrentTime), FIELD(LastModified), FIELD(LastModifiedEvent), FIELD(VH4SH), FIELD(EventVH4SH),
                FIELD(Savedata), FIELD(EventSavedata), FIELD(BackupSavedata), FIELD(Version))
};

} // namespace wrenfall
