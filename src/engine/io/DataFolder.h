#pragma once

#include "engine/Error.h"

#include <QByteArray>

#include <functional>
#include <optional>

namespace wrenfall {

class Clock;

class FileError : public Error {
public:
    using Error::Error;
};

/// Another game holds the folder.
class FolderInUseError : public FileError {
public:
    using FileError::FileError;
};

/// The folder that holds everything the game keeps. Only its owner can read it, since some files hold tokens.
/// Files go by their plain names, and every failure is a `FileError`. Anything else that stands at a file's place, a
/// folder say, counts as no file: reading or writing there first moves it aside, as "<name>.damaged".
class DataFolder {
public:
    /// Creates the folder and holds it against a second game.
    DataFolder(QString path, const Clock& clock);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const QString& Path() const { return path; }
    QString PathOf(const QString& name) const { return path + u'/' + name; }

    bool Exists(const QString& name) const;
    /// None when there is no such file.
    std::optional<QByteArray> Read(const QString& name);
    /// Milliseconds since the epoch; none when there is no such file.
    std::optional<qint64> LastWriteMs(const QString& name) const;

    /// After any failure or crash the file holds its old or its new content, whole. It is dated `dateMs`
    /// (milliseconds since the epoch), or now.
    void Write(const QString& name, QByteArrayView content, std::optional<qint64> dateMs = {});
    /// For journals, where a torn last line does no harm. Returns the file's new size.
    qint64 Append(const QString& name, QByteArrayView content);
    /// Replaces `to` in one step.
    void Rename(const QString& from, const QString& to);
    /// A file that is not there counts as removed.
    void Remove(const QString& name);

    /// Asked before each system call; true makes that call fail as on a full disk. Tests set it.
    std::function<bool()> InjectFailure;

private:
    class Descriptor;

    long Attempt(const char* action, const QString& name, const std::function<long()>& call) const;
    Descriptor Open(const QString& name, int flags) const;
    void ClearPlaceOf(const QString& name);
    void WriteAll(const Descriptor& file, const QString& name, QByteArrayView content);
    void SyncFolder();

    QString path;
    const Clock& clock;
    int folder = -1;
};

} // namespace wrenfall
