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
    for (int failing = 1;; ++failing) {
        files.Write(name, "old");
        int calls = 0;
        files.InjectFailure = [&] { return ++calls == failing; };
        bool isReported = false;
        try {
            files.Write(name, "new");
        } catch (const FileError&) {
            isReported = true;
        }
        files.InjectFailure = nullptr;

        EXPECT_EQ(isReported, calls >= failing);
        EXPECT_THAT(files.Read(name).value(), testing::AnyOf("new", isReported ? "old" : "new"));
        EXPECT_EQ(QDir(files.Path()).entryList(QDir::Files), QStringList{name});
        if (!isReported)
            break;
    }
}

TEST_F(DataFolderTest, IsPrivateAndHeldByOneGame)
{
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
    EXPECT_EQ(Preferences(files).GetFloat(u"Scale"_s), 0.1f);

    files.Write(u"preferences.json"_s, "{\"Scale");
    EXPECT_FALSE(Preferences(files).HasKey(u"Scale"_s));
}

} // namespace
} // namespace wrenfall
