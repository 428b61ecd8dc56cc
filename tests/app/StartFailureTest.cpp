#include "app/StartFailure.h"
#include "backend/storage/Database.h"
#include "engine/io/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

TEST(StartFailure, EachKindOfFailureHasItsOwnAdvice)
{
    EXPECT_EQ(StartFailure::ReasonOf(FolderInUseError(u"held"_s)), u"StartFailedFolderInUse"_s);
    EXPECT_EQ(StartFailure::ReasonOf(backend::DatabaseError(u"full"_s)), u"StartFailedServer"_s);
    EXPECT_EQ(StartFailure::ReasonOf(FileError(u"unreadable"_s)), u"StartFailedFiles"_s);
    EXPECT_EQ(StartFailure::ReasonOf(Error(u"other"_s)), u"StartFailedOther"_s);
}

TEST(StartFailure, SpeaksThePlayersLanguageEvenWhenThePreferencesCannotBeRead)
{
    const auto languageWith = [](const QByteArray* preferences, const QLocale& system) {
        const QTemporaryDir folder;
        if (preferences) {
            QFile file(folder.filePath(u"preferences.json"_s));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*preferences);
        } else {
            QDir().mkpath(folder.filePath(u"preferences.json"_s));
        }
        return StartFailure::LanguageOf(folder.path(), system);
    };
    const QByteArray chosen = R"({"Language": "German"})";
    const QByteArray unknown = R"({"Language": "Klingon"})";
    const QByteArray rubbish = "{\"Langu";
    EXPECT_EQ(languageWith(&chosen, QLocale(u"fr_FR"_s)), u"German"_s);
    EXPECT_EQ(languageWith(&unknown, QLocale(u"it_IT"_s)), u"Italian"_s);
    EXPECT_EQ(languageWith(&rubbish, QLocale(u"ru_RU"_s)), u"Russian"_s);
    EXPECT_EQ(languageWith(nullptr, QLocale(u"fr_FR"_s)), u"French"_s);
    EXPECT_EQ(languageWith(nullptr, QLocale(u"ja_JP"_s)), u"English"_s);
}

} // namespace
} // namespace wrenfall
