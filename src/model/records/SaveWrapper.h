#pragma once

#include "engine/data/Record.h"

#include <QString>

namespace wrenfall {

/// Both workshops as they are stored and exchanged: packed JSON with an integrity hash beside it.
struct SaveWrapper {
    /// The server's clock in milliseconds, as decimal text. Only the server fills these three.
    QString CurrentTime;
    QString LastModified;
    QString LastModifiedEvent;

    QString VH4SH;
    QString EventVH4SH;
    QString Savedata;
    QString EventSavedata;
    /// Plain JSON of the server's core workshop that this save replaces.
    QString BackupSavedata;
    QString Version;

    JSON_FIELDS(FIELD(CurrentTime), FIELD(LastModified), FIELD(LastModifiedEvent), FIELD(VH4SH), FIELD(EventVH4SH),
                FIELD(Savedata), FIELD(EventSavedata), FIELD(BackupSavedata), FIELD(Version))
};

} // namespace wrenfall
