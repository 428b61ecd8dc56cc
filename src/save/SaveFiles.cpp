/*
 * Reads and writes named files in the engine's data folder, turning a FileError into a log entry
 * and, where a caller can use it, a returned text. WriteWithBackup moves content through three
 * names, so that ReadOrBackup finds a whole file after a stop between its steps. A file that
 * cannot be read is renamed out of the way.
 */
#include "save/SaveFiles.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace wrenfall::SaveFiles {
namespace {

DataFolder& Folder() { return Engine::Instance->Files; }

QString SuccessorOf(const QString& name) { return name + u".next"_s; }

// A null text means that the whole change went through; at the first FileError the rest of the
// change is skipped.
QString Attempt(QStringView failure, const QString& name, const std::function<void()>& change)
{
    try {
        change();
        return {};
    } catch (const FileError& error) {
        Log::Error(Format(u"{0}: {1}\n{2}", failure.toString(), error.Message(), Folder().PathOf(name)));
        return error.Message();
    }
}

} // namespace

QString BackupOf(const QString& name) { return QString(name).replace(u".dat"_s, u".bak"_s); }

qint64 AgeMs(const QString& name)
{
    const qint64 now = Engine::Instance->Clock.NowMs();
    // A missing file counts as written now, giving 0. With now at 5000, a write at 2000 gives
    // 3000, and one at 6000 gives -1000, raised to 0.
    return std::max<qint64>(now - Folder().LastWriteMs(name).value_or(now), 0);
}

float AgeSeconds(const QString& name) { return static_cast<float>(static_cast<double>(AgeMs(name)) / 1000); }

std::optional<Content> Read(const QString& name)
{
    try {
        const auto bytes = Folder().Read(name);
        if (!bytes)
            return std::nullopt;
        return Content{.Name = name, .Text = QString::fromUtf8(*bytes), .AgeSeconds = AgeSeconds(name)};
    } catch (const FileError& failure) {
        const QString error = Format(u"Error loading file: {0}:{1}", failure.Message(), Folder().PathOf(name));
        Log::Error(error);
        // ReadOrBackup still returns this error, but once the name is free its next call turns to
        // the backup.
        MoveAside(name);
        return Content{.Name = name, .Error = error};
    }
}

Content ReadOrBackup(const QString& name)
{
    return Read(Folder().Exists(name) ? name : BackupOf(name)).value_or(Content());
}

QString Write(const QString& name, const QString& text)
{
    return Attempt(u"Failed saving file", name, [&] { Folder().Write(name, text.toUtf8()); });
}

QString WriteWithBackup(const QString& name, const QString& text, std::optional<qint64> dateMs)
{
    // The new content is on the disk before the old one moves, so a full disk costs neither copy.
    // Moving, unlike copying, also keeps the backup's date, from which the time away is counted.
    return Attempt(u"Failed saving file", name, [&] {
        Folder().Write(SuccessorOf(name), text.toUtf8(), dateMs);
        if (Folder().Exists(name))
            Folder().Rename(name, BackupOf(name));
        Folder().Rename(SuccessorOf(name), name);
    });
}

void MoveAside(const QString& name)
{
    if (Folder().Exists(name))
        Attempt(u"Failed to move file aside", name, [&] { Folder().Rename(name, name + u".damaged"_s); });
}

QString SetAsideName(const QString& name) { return name + u".refused"_s; }

void SetAside(const QString& name)
{
    if (Folder().Exists(name))
        Attempt(u"Failed to set file aside", name, [&] { Folder().Rename(name, SetAsideName(name)); });
}

void Remove(const QString& name)
{
    Attempt(u"Failed to delete file", name, [&] { Folder().Remove(name); });
}

void RemoveWithBackup(const QString& name)
{
    // The file itself goes last: were it deleted first and the rest cut short, ReadOrBackup would
    // bring the old backup back.
    for (const QString& file : {SuccessorOf(name), BackupOf(name), name})
        Remove(file);
}

} // namespace wrenfall::SaveFiles
