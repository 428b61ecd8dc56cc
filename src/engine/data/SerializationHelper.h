#pragma once

#include "engine/time/Routine.h"

#include <QString>

/// Packed text as files and servers hold it. `PackText` and `UnpackText` of Packing.h do the work at once.
namespace wrenfall::SerializationHelper {

/// Judges by length and alphabet alone. White space around the text is allowed, and the empty text passes.
bool IsBase64String(QStringView text);

/// A server sends packed text as a JSON string; any other answer comes back as it is. Throws `Error`.
QString UnpackIfQuoted(const QString& answer);

/// The MD5 digest of the text followed by the seed, as 32 lower-case hex digits.
QString Hash(const QString& text, const QString& seed);

/// What `PackText` gives, made one block per frame. Throws `Error`.
Task<QString> Zip(QString text, qsizetype bytesPerFrame = 4096);

} // namespace wrenfall::SerializationHelper
