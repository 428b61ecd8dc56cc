#pragma once

#include <QString>

#include <optional>

/// The ".dat" files of the data folder and their ".bak" backups. Nothing here throws: a failure is logged, and
/// returned where a caller can act on it.
namespace wrenfall::SaveFiles {

struct Content {
    /// The file that was read, which may be the backup.
    QString Name = {};
    QString Text = {};
    float AgeSeconds = 0;
    QString Error = {};
};

QString BackupOf(const QString& name);
/// 0 for a file that is missing or dated in the future.
qint64 AgeMs(const QString& name);
float AgeSeconds(const QString& name);

/// None when there is no such file. One that cannot be read is moved aside.
std::optional<Content> Read(const QString& name);
/// The file, else its backup, else no text.
Content ReadOrBackup(const QString& name);

/// Both return the error, or none.
QString Write(const QString& name, const QString& text);
/// The present content becomes the backup. At every moment the file or its backup holds the old or the new content.
/// The new file is dated `dateMs`, or now.
QString WriteWithBackup(const QString& name, const QString& text, std::optional<qint64> dateMs = {});

/// Keeps a file that is of no use to the game as "<name>.damaged", for whoever wants to rescue it.
void MoveAside(const QString& name);
void Remove(const QString& name);
void RemoveWithBackup(const QString& name);

/// A file of a user whom the server no longer knows, kept as "<name>.refused" until a new user has taken its place.
QString SetAsideName(const QString& name);
void SetAside(const QString& name);

} // namespace wrenfall::SaveFiles
