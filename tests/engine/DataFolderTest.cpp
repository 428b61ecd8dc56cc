/*
 * Checks the folder that holds the game's files, and the preferences kept in it, against failing
 * calls, wide file rights, damaged content and folders or links standing where a file belongs.
 * Most tests work on the engine's own folder through files; the one on rights opens a second
 * folder below it. Preferences are often built as temporaries, so that each new one has to read
 * what the former one left on disk.
 */
#include "support/TestEngine.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace wrenfall {
namespace {

struct DataFolderTest : testing::Test, TestEngine {
    DataFolder& files = Engine.Files;
    const QString name = u"save.dat"_s;
};

TEST_F(DataFolderTest, WhicheverCallFailsTheFileIsWholeAndTheFailureReported)
{
    // Each round lets a later call fail. If a write makes n calls, rounds 1 to n fail and round n
    // + 1 gets through, which ends the loop.
    for (int failing = 1;; ++failing) {
        // The round before may have left "new" behind, which would hide a write that changed
        // nothing.
        files.Write(name, "old");
        int calls = 0;
        files.InjectFailure = [&] { return ++calls == failing; };
        bool isReported = false;
        try {
            files.Write(name, "new");
        } catch (const FileError&) {
            isReported = true;
        }
        // The hook refers to locals of this round, and the checks below must not meet injected
        // failures.
        files.InjectFailure = nullptr;

        EXPECT_EQ(isReported, calls >= failing);
        // A reported failure may come before or after the new content took its place, so both are
        // whole files; without a report only "new" will do.
        EXPECT_THAT(files.Read(name).value(), testing::AnyOf("new", isReported ? "old" : "new"));
        // No draft may stay behind, whichever call failed.
        EXPECT_EQ(QDir(files.Path()).entryList(QDir::Files), QStringList{name});
        if (!isReported)
            break;
    }
}

TEST_F(DataFolderTest, IsPrivateAndHeldByOneGame)
{
    // Gives the nine permission bits; status starts zeroed, so a path that cannot be examined
    // gives 0 and fails the comparison.
    const auto modeOf = [](const QString& path) {
        struct stat status {};
        stat(qPrintable(path), &status);
        return status.st_mode & 0777;
    };
    DataFolder fresh(files.PathOf(u"new/folder"_s), Clock);
    fresh.Write(name, "token");

    EXPECT_EQ(modeOf(fresh.Path()), 0700u);
    EXPECT_EQ(modeOf(fresh.PathOf(name)), 0600u);
    EXPECT_EQ(fresh.LastWriteMs(name), Clock.NowMs());
    // The folder is still held by fresh, so a second holder is turned away.
    EXPECT_THROW(DataFolder(fresh.Path(), Clock), FileError);

    // Files that were left with wider rights, a crash's draft among them, are narrowed when next written.
    for (const QString& leftOver : {name + u".new"_s, u"log.txt"_s}) {
        QFile file(fresh.PathOf(leftOver));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    fresh.Write(name, "token");
    fresh.Append(u"log.txt"_s, "line");
    EXPECT_EQ(modeOf(fresh.PathOf(name)), 0600u);
    EXPECT_EQ(modeOf(fresh.PathOf(u"log.txt"_s)), 0600u);
}

TEST_F(DataFolderTest, PreferencesOutlastARunAndDamagedOnesStartEmpty)
{
    Preferences(files).SetFloat(u"Scale"_s, 0.1f);
    // The comparison is exact, so 0.1f must come through its JSON text without loss.
    EXPECT_EQ(Preferences(files).GetFloat(u"Scale"_s), 0.1f);

    files.Write(u"preferences.json"_s, "{\"Scale");
    EXPECT_FALSE(Preferences(files).HasKey(u"Scale"_s));
}

TEST_F(DataFolderTest, PreferencesMarkEveryChangeAndNothingElse)
{
    Preferences preferences(files);
    // Tells whether a step moved the change count; by how much does not matter.
    const auto changes = [&](const std::function<void()>& step) {
        const quint64 before = preferences.Changes();
        step();
        return preferences.Changes() != before;
    };
    EXPECT_TRUE(changes([&] { preferences.SetString(u"Key"_s, u"a"_s); }));
    EXPECT_FALSE(changes([&] { preferences.SetString(u"Key"_s, u"a"_s); })) << "the same value again";
    EXPECT_TRUE(changes([&] { preferences.SetString(u"Key"_s, u"b"_s); }));
    // A missing key also reads as empty, so comparing values alone would overlook this change.
    EXPECT_TRUE(changes([&] { preferences.SetString(u"Empty"_s, QString()); })) << "a new key, if empty";
    EXPECT_FALSE(changes([&] { preferences.DeleteKey(u"Missing"_s); }));
    EXPECT_TRUE(changes([&] { preferences.DeleteKey(u"Key"_s); }));
    EXPECT_TRUE(changes([&] { preferences.DeleteAll(); }));
    EXPECT_FALSE(changes([&] { preferences.DeleteAll(); }));
    // A reader that remembers only the count can thus tell that it faces another instance.
    EXPECT_NE(Preferences(files).Changes(), preferences.Changes()) << "another instance";
}

TEST_F(DataFolderTest, WhatStandsAtAFilesPlaceIsNoFileAndMovesAsideForIt)
{
    const auto blocked = [&](const QString& place) {
        // Makes a folder with another one inside it, so that it is not empty and its content can
        // be recognised once it has moved.
        QDir(files.Path()).mkpath(place + u"/kept"_s);
        return place;
    };
    const auto isAside = [&](const QString& place) { return QDir(files.PathOf(place + u".damaged/kept"_s)).exists(); };

    blocked(name);
    EXPECT_FALSE(files.Exists(name));
    EXPECT_EQ(files.LastWriteMs(name), std::nullopt);
    EXPECT_EQ(files.Read(name), std::nullopt);
    EXPECT_TRUE(isAside(name));

    // One blocked place each for writing, appending, the target of a rename and removing.
    files.Write(blocked(u"new"_s), "a");
    files.Write(u"draft"_s, "b");
    files.Append(blocked(u"log.txt"_s), "line");
    files.Rename(u"draft"_s, blocked(u"moved"_s));
    files.Remove(blocked(u"gone"_s));
    for (const QString& place : {u"new"_s, u"log.txt"_s, u"moved"_s, u"gone"_s})
        EXPECT_TRUE(isAside(place)) << place.toStdString();
    EXPECT_EQ(files.Read(u"new"_s), "a");
    EXPECT_EQ(files.Read(u"log.txt"_s), "line");
    EXPECT_EQ(files.Read(u"moved"_s), "b");
    EXPECT_FALSE(QFile::exists(files.PathOf(u"gone"_s)));

    // A link that leads nowhere could make a file outside the folder; one to a file is that file.
    QFile::link(u"/nonexistent/elsewhere"_s, files.PathOf(u"dangling"_s));
    files.Write(u"dangling"_s, "c");
    EXPECT_EQ(files.Read(u"dangling"_s), "c");
    EXPECT_TRUE(QFileInfo(files.PathOf(u"dangling.damaged"_s)).isSymLink());
    QFile::link(files.PathOf(u"new"_s), files.PathOf(u"linked"_s));
    EXPECT_EQ(files.Read(u"linked"_s), "a");

    Preferences(files).SetFloat(u"Scale"_s, 0.1f);
    // The file has to go first, as no folder can be made under its name.
    QFile::remove(files.PathOf(u"preferences.json"_s));
    blocked(u"preferences.json"_s);
    EXPECT_FALSE(Preferences(files).HasKey(u"Scale"_s));
    // The folder in the way must not stop the next change from being saved.
    Preferences(files).SetFloat(u"Scale"_s, 0.2f);
    EXPECT_EQ(Preferences(files).GetFloat(u"Scale"_s), 0.2f);
}

} // namespace
} // namespace wrenfall
