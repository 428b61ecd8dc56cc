/*
 * Keeps files in one folder, through a descriptor that the constructor opens and locks and the
 * destructor closes. Files are opened, renamed and removed relative to that descriptor. Methods
 * that read or change a file first call `ClearPlaceOf` to move aside whatever is not a file, and
 * `Attempt` turns a failing call into a `FileError`. `Write` fills and syncs a draft before
 * renaming it over the real name, and `SyncFolder` then makes the new name last.
 */
#include "engine/io/DataFolder.h"

#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/time/Clock.h"

#include <QDir>
#include <QScopeGuard>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wrenfall {
namespace {

constexpr mode_t FOLDER_MODE = 0700;
constexpr mode_t FILE_MODE = 0600;

QByteArray Native(const QString& name) { return QFile::encodeName(name); }

/// Enough for any folder that a player could have left, and it bounds the search for a free name.
constexpr int MAX_ASIDE = 100;

/// The phrase key of the reasons that a player can do something about; the system's words for any other.
QString ReasonOf(int number)
{
    switch (number) {
    case ENOSPC:
    case EDQUOT: return u"FailureReasonNoSpace"_s;
    case EACCES:
    case EPERM: return u"FailureReasonNoRight"_s;
    case EROFS: return u"FailureReasonReadOnly"_s;
    default: return QString::fromLocal8Bit(std::strerror(number));
    }
}

} // namespace

// Owns one open file and closes it at the end of its scope, also when an error is thrown. A
// moved-from object holds -1, on which `close` merely fails. The constructor takes a `long`
// because `Attempt` returns one.
class DataFolder::Descriptor {
public:
    explicit Descriptor(long number) : number(static_cast<int>(number)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    ~Descriptor() { close(number); }

    operator int() const { return number; }

private:
    int number;
};

DataFolder::DataFolder(QString folderPath, const Clock& clock) : path(std::move(folderPath)), clock(clock)
{
    QDir().mkpath(path);
    folder = open(Native(path), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A constructor that throws never gets its destructor run, so until the lock is held this
    // guard must close the folder.
    auto closeOnFailure = qScopeGuard([this] { close(folder); });
    if (folder < 0 || fchmod(folder, FOLDER_MODE) != 0) {
        // Later calls may change `errno`, so it is saved before the message is built.
        const int reason = errno;
        throw FileError(Format(u"Cannot use the data folder {0}: {1}", path, std::strerror(reason)), u"FailureFolder"_s,
                        {path, ReasonOf(reason)});
    }
    // The kernel drops this lock with the process, so a crash leaves none behind.
    if (flock(folder, LOCK_EX | LOCK_NB) != 0)
        throw FolderInUseError(Format(u"Another Wrenfall is already running on the data folder {0}", path),
                               u"FailureFolderInUse"_s, {path});
    closeOnFailure.dismiss();
}

DataFolder::~DataFolder() { close(folder); }

bool DataFolder::Exists(const QString& name) const { return LastWriteMs(name).has_value(); }

std::optional<QByteArray> DataFolder::Read(const QString& name)
{
    // This comes before the existence test: a folder at this place is moved away, and the read
    // then reports no file.
    ClearPlaceOf(name);
    if (!Exists(name))
        return std::nullopt;
    const Descriptor file = Open(name, O_RDONLY);
    QByteArray content;
    char chunk[65536];
    // `read` gives 0 at the end of the file, which ends the loop; a negative result has already
    // thrown in `Attempt`.
    while (const long count = Attempt("read", name, [&] { return read(file, chunk, sizeof chunk); }))
        content.append(chunk, count);
    return content;
}

std::optional<qint64> DataFolder::LastWriteMs(const QString& name) const
{
    struct stat status {};
    // With no flags `fstatat` follows links, so a link to a regular file counts as that file.
    if (fstatat(folder, Native(name), &status, 0) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    // 5 s and 250,000,000 ns give 5000 + 250 = 5250 ms.
    return qint64{status.st_mtim.tv_sec} * 1000 + status.st_mtim.tv_nsec / 1'000'000;
}

void DataFolder::Write(const QString& name, QByteArrayView content, std::optional<qint64> dateMs)
{
    const QString draft = name + u".new"_s;
    ClearPlaceOf(draft);
    // Any throw from here on removes the draft. Once the rename is done the draft's name is gone,
    // so the guard is dismissed.
    auto removeDraft = qScopeGuard([&] { unlinkat(folder, Native(draft), 0); });
    {
        const Descriptor file = Open(draft, O_WRONLY | O_CREAT | O_TRUNC);
        WriteAll(file, name, content);

        // A file's age is measured against the game's clock, so that clock dates it.
        const qint64 ms = dateMs.value_or(clock.NowMs());
        // The reverse of `LastWriteMs`: 5250 ms become 5 s and 250 * 1,000,000 ns.
        const timespec date{ms / 1000, ms % 1000 * 1'000'000};
        const timespec times[] = {date, date};
        // Writing sets the modification time, so the date has to be set after the content.
        Attempt("date", name, [&] { return futimens(file, times); });
        // The content must reach the disk before the rename does; otherwise a crash could leave
        // the real name on a file that is not whole.
        Attempt("sync", name, [&] { return fsync(file); });
    }
    Rename(draft, name);
    removeDraft.dismiss();
}

qint64 DataFolder::Append(const QString& name, QByteArrayView content)
{
    ClearPlaceOf(name);
    const Descriptor file = Open(name, O_WRONLY | O_CREAT | O_APPEND);
    WriteAll(file, name, content);
    // The offset of the file's end is its size.
    return lseek(file, 0, SEEK_END);
}

void DataFolder::Rename(const QString& from, const QString& to)
{
    ClearPlaceOf(to);
    // `renameat` replaces an existing target in one step, so nobody sees the name missing in
    // between.
    Attempt("replace", to, [&] { return renameat(folder, Native(from), folder, Native(to)); });
    SyncFolder();
}

void DataFolder::Remove(const QString& name)
{
    ClearPlaceOf(name);
    // Also reached when `ClearPlaceOf` has just moved something else away, which leaves nothing to
    // remove.
    if (!Exists(name))
        return;
    Attempt("remove", name, [&] { return unlinkat(folder, Native(name), 0); });
    SyncFolder();
}

long DataFolder::Attempt(const char* action, const QString& name, const std::function<long()>& call) const
{
    // The reason reported when `InjectFailure` asks for a failure; the real call is then not made.
    int reason = ENOSPC;
    if (!InjectFailure || !InjectFailure()) {
        // The macro repeats a call that a signal interrupted (EINTR). Zero is a success, such as
        // the end of a file for `read`.
        if (const long result = TEMP_FAILURE_RETRY(call()); result >= 0)
            return result;
        reason = errno;
    }
    throw FileError(Format(u"Cannot {0} {1}: {2}", action, PathOf(name), std::strerror(reason)), u"FailureFile"_s,
                    {PathOf(name), ReasonOf(reason)});
}

DataFolder::Descriptor DataFolder::Open(const QString& name, int flags) const
{
    Descriptor file(Attempt("open", name, [&] { return openat(folder, Native(name), flags | O_CLOEXEC, FILE_MODE); }));
    // A file left behind by an older run, or a crash's draft, may have been made with wider rights.
    if (flags & O_CREAT)
        Attempt("protect", name, [&] { return fchmod(file, FILE_MODE); });
    return file;
}

void DataFolder::WriteAll(const Descriptor& file, const QString& name, QByteArrayView content)
{
    // `write` may take fewer bytes than offered: if it takes 4000 of 10000, the next round offers
    // the remaining 6000.
    while (!content.isEmpty())
        content = content.sliced(Attempt("write", name, [&] { return write(file, content.data(), content.size()); }));
}

void DataFolder::ClearPlaceOf(const QString& name)
{
    // A link to a file is a file; one that leads nowhere is not. Renaming moves the link, never what it points to.
    struct stat status {};
    // The first look is at the name itself, the second at what it leads to. Only a name that is
    // taken but leads to no regular file goes on to be moved.
    const bool isThere = fstatat(folder, Native(name), &status, AT_SYMLINK_NOFOLLOW) == 0;
    const bool isFile = fstatat(folder, Native(name), &status, 0) == 0 && S_ISREG(status.st_mode);
    if (!isThere || isFile)
        return;
    Log::Warning(Format(u"{0} is no file and is moved aside", PathOf(name)));
    for (int attempt = 1; attempt <= MAX_ASIDE; ++attempt) {
        // For "a.json" the names tried are "a.json.damaged", "a.json.damaged.2" and so on up to
        // "a.json.damaged.100".
        const QString aside = name + u".damaged"_s + (attempt > 1 ? u'.' + QString::number(attempt) : QString());
        struct stat taken {};
        // Links are not followed here, so even one that leads nowhere counts as taken and is not
        // replaced by the rename.
        if (fstatat(folder, Native(aside), &taken, AT_SYMLINK_NOFOLLOW) == 0)
            continue;
        Attempt("move aside", name, [&] { return renameat(folder, Native(name), folder, Native(aside)); });
        SyncFolder();
        return;
    }
    throw FileError(Format(u"Cannot move {0} aside: every name for it is taken", PathOf(name)), u"FailureFile"_s,
                    {PathOf(name), u"FailureReasonNamesTaken"_s});
}

void DataFolder::SyncFolder()
{
    // A rename or removal changes the folder, not the file, so it is the folder that needs syncing
    // to outlast a crash.
    Attempt("sync", u"."_s, [this] { return fsync(folder); });
}

} // namespace wrenfall
