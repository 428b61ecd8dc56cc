/*
 * Checks the parts of the message for a game that cannot start: a reason key that depends on the
 * kind of error, a detail text in the current language, and the choice of that language while the
 * preferences may be unreadable. The failures are made for real where that is easy, with a folder
 * taken twice and a preferences path that is no file.
 */
#include "app/StartFailure.h"
#include "backend/storage/Database.h"
#include "engine/io/DataFolder.h"
#include "engine/time/Clock.h"
#include "loca/Localization.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

TEST(StartFailure, EachKindOfFailureHasItsOwnAdvice)
{
    // The three specific errors have keys of their own, and a plain Error gets the general one.
    EXPECT_EQ(StartFailure::ReasonOf(FolderInUseError(u"held"_s)), u"StartFailedFolderInUse"_s);
    EXPECT_EQ(StartFailure::ReasonOf(backend::DatabaseError(u"full"_s)), u"StartFailedServer"_s);
    EXPECT_EQ(StartFailure::ReasonOf(FileError(u"unreadable"_s)), u"StartFailedFiles"_s);
    EXPECT_EQ(StartFailure::ReasonOf(Error(u"other"_s)), u"StartFailedOther"_s);
}

TEST(StartFailure, TellsWhatFailedInThePlayersLanguage)
{
    const QTemporaryDir folder;
    ManualClock clock;
    // This object lives to the end of the test and keeps hold of the folder, so opening the same
    // path a second time has to throw.
    const DataFolder held(folder.path(), clock);
    Localization phrases;
    phrases.SetLanguage(u"Russian"_s);
    try {
        const DataFolder second(folder.path(), clock);
        FAIL() << "a second game took the folder";
    } catch (const FolderInUseError& error) {
        EXPECT_EQ(StartFailure::DetailOf(error),
                  u"Другая копия Wrenfall уже работает с папкой данных "_s + folder.path());
        EXPECT_THAT(error.Message().toStdString(), testing::StartsWith("Another Wrenfall")) << "the log's stays";
    }

    // The second text is a phrase key and the list fills the phrase. The file name goes in as it
    // is, while FailureReasonNoSpace is itself a key and comes out as "диск заполнен".
    const Error full(u"Cannot write save.dat: No space left on device"_s, u"FailureFile"_s,
                     {u"save.dat"_s, u"FailureReasonNoSpace"_s});
    EXPECT_EQ(StartFailure::DetailOf(full), u"Не удаётся использовать файл save.dat: диск заполнен"_s);
    // A failure without words of its own is shown as it was logged.
    EXPECT_EQ(StartFailure::DetailOf(Error(u"Something else"_s)), u"Something else"_s);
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
            // A folder with the file's name exists but cannot be read as a file.
            QDir().mkpath(folder.filePath(u"preferences.json"_s));
        }
        return StartFailure::LanguageOf(folder.path(), system);
    };
    const QByteArray chosen = R"({"Language": "German"})";
    const QByteArray unknown = R"({"Language": "Klingon"})";
    const QByteArray rubbish = "{\"Langu";
    // A known choice wins over the system, so German beats fr_FR. An unknown name, broken JSON or
    // an unreadable file leaves it to the system's language, and ja_JP ends at English.
    EXPECT_EQ(languageWith(&chosen, QLocale(u"fr_FR"_s)), u"German"_s);
    EXPECT_EQ(languageWith(&unknown, QLocale(u"it_IT"_s)), u"Italian"_s);
    EXPECT_EQ(languageWith(&rubbish, QLocale(u"ru_RU"_s)), u"Russian"_s);
    EXPECT_EQ(languageWith(nullptr, QLocale(u"fr_FR"_s)), u"French"_s);
    EXPECT_EQ(languageWith(nullptr, QLocale(u"ja_JP"_s)), u"English"_s);
}

} // namespace
} // namespace wrenfall
