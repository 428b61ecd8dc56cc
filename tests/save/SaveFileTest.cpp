/*
 * Saves workshops to a test folder, restarts the storage and checks which game comes back after
 * failed writes, damaged files, blocked names, a pause or a clearing of the data. Money serves as
 * the label of a save: Save(n) writes n for the core workshop and n + 0.5 for the event one, and
 * MoneyAfterRestart tells which save was loaded. Most of the checks rest on save.dat holding the
 * newest game and save.bak the one before it. Further tests cover the copy sent to the server, the
 * records beside the save and the packing of text.
 */
#include "engine/data/Json.h"
#include "engine/data/Packing.h"
#include "engine/data/SerializationHelper.h"
#include "model/GameModel.h"
#include "model/SaveWrapping.h"
#include "support/TestStorage.h"

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

using testing::AnyOf;

struct SaveFileTest : testing::Test, TestStorage {
    // Stands for "nothing was loaded"; the workshops saved here have no negative money.
    static constexpr double NO_GAME = -1;

    // Returns the error text of the save, where a null string means success. The optional tells
    // that null answer from no answer yet. The checks use EXPECT because ASSERT needs a function
    // that returns void.
    QString Save(double money, bool remoteToo = false)
    {
        std::optional<QString> outcome;
        Storage().Save(
            Workshop(money), Workshop(money + 0.5), [&](const QString& error) { outcome = error; }, false, remoteToo);
        EXPECT_TRUE(PassUntil([&] { return outcome.has_value(); }));
        return outcome.value_or(QString());
    }

    LoadedGame LoadAfterRestart(double secondsAway = 0)
    {
        Restart(secondsAway);
        std::optional<LoadedGame> loaded;
        const auto keep = [&](LoadedGame game, const QString& error) {
            EXPECT_TRUE(error.isNull());
            loaded = game;
        };
        // The last argument picks the local files; true would ask the server.
        Storage().Load(keep, false);
        EXPECT_TRUE(PassUntil([&] { return loaded.has_value(); }));
        return loaded.value_or(LoadedGame());
    }

    double MoneyAfterRestart()
    {
        const LoadedGame game = LoadAfterRestart();
        return game.CoreGame ? game.CoreGame->Money : NO_GAME;
    }

    DataFolder& files = Engine.Files;
    const QString saveFile = u"save.dat"_s;
};

TEST_F(SaveFileTest, BothWorkshopsComeBackWithTheTimeAway)
{
    EXPECT_EQ(MoneyAfterRestart(), NO_GAME);
    EXPECT_EQ(Save(7), QString());

    const LoadedGame game = LoadAfterRestart(7200);
    EXPECT_EQ(game.CoreGame->Money, 7);
    EXPECT_EQ(game.EventGame->Money, 7.5);
    EXPECT_NEAR(game.SecondsSinceLastSession, 7200, 1);
    EXPECT_EQ(Storage().CurrentStoreObject, game.CoreGame);
    EXPECT_NEAR(Storage().LocalStorage.GetTimeSinceLastSave(5), 7200, 1);

    // The clock is now 7,200 - 86,400 = -79,200 seconds from the time of the save, so a plain
    // difference would give a negative age.
    Clock.SetNowMs(Clock.NowMs() - 86'400'000);
    EXPECT_LT(LoadAfterRestart().SecondsSinceLastSession, 1) << "a file from the future has no age";
    EXPECT_GE(Storage().LocalStorage.SecondsSinceLastSave, 0);
}

TEST_F(SaveFileTest, WhicheverFileOperationFailsTheOldOrTheNewGameSurvives)
{
    // When every later operation fails too, the disk is left as by a process that was killed at that point.
    for (const bool isKilled : {false, true}) {
        // Lets the first file operation fail, then the second, and so on, until a save gets
        // through with fewer operations than that. With five operations, for example, the sixth
        // round meets no failure and ends the loop.
        for (int failing = 1;; ++failing) {
            SCOPED_TRACE(failing);
            // Two saves fill both save.dat and save.bak, so that the save under test has to
            // replace an existing pair. Falling back as far as 1 counts as a loss.
            Save(1);
            Save(2);
            int calls = 0;
            // The count goes up in the first operand, so it covers the later operations too,
            // whichever way the condition turns out.
            files.InjectFailure = [&] { return ++calls == failing || (isKilled && calls > failing); };
            const bool isReported = !Save(3).isNull();
            files.InjectFailure = nullptr;

            EXPECT_EQ(isReported, calls >= failing);
            // After a reported error either game may load, since the failure can come before or
            // after the new file took its place. Without an error only 3 will do.
            EXPECT_THAT(MoneyAfterRestart(), AnyOf(3, isReported ? 2 : 3));
            if (!isReported)
                break;
        }
    }
}

TEST_F(SaveFileTest, ADamagedSaveIsKeptAsideAndItsBackupLoads)
{
    Save(1);
    const QByteArray sound = files.Read(saveFile).value();
    const auto changed = [&](auto change) {
        auto wrapper = FromJsonText<SaveWrapper>(sound);
        change(wrapper);
        return ToJsonText(wrapper).toUtf8();
    };
    // In turn: half a file, text that is no JSON, a hash in the wrong letter case, a readable game
    // that the hash does not cover, no core game, and a cut event game. The last needs its
    // position, as it is used by index below.
    const QByteArray damages[] = {
        sound.left(sound.size() / 2),
        "no JSON",
        changed([](SaveWrapper& wrapper) { wrapper.VH4SH = wrapper.VH4SH.toUpper(); }),
        changed([](SaveWrapper& wrapper) { wrapper.Savedata = PackText(ToJsonText(*Workshop(1e9))); }),
        changed([](SaveWrapper& wrapper) { wrapper.Savedata = QString(); }),
        changed([](SaveWrapper& wrapper) { wrapper.EventSavedata.chop(8); }),
    };
    for (const QByteArray& damaged : damages) {
        // Writes a new pair in each round, which leaves 2 in the backup. A result of 1 would mean
        // that the damaged file itself was used, as the damages are made from that save.
        Save(2);
        Save(3);
        files.Write(saveFile, damaged);
        EXPECT_EQ(MoneyAfterRestart(), 2);
        EXPECT_EQ(files.Read(u"save.dat.damaged"_s), damaged);
    }

    files.Write(saveFile, "");
    EXPECT_EQ(MoneyAfterRestart(), 2);

    // With the backup unreadable too, the core workshop of the partly damaged save is accepted.
    // That load moves the file aside, so the next restart finds no game.
    files.Write(u"save.bak"_s, "no JSON");
    files.Write(saveFile, damages[5]);
    EXPECT_EQ(MoneyAfterRestart(), 1) << "a sound core workshop is better than nothing";
    EXPECT_EQ(MoneyAfterRestart(), NO_GAME);
}

TEST_F(SaveFileTest, AFolderInTheWayOfAnyFileIsMovedAsideAndSavingGoesOn)
{
    // Puts a folder in place of the file. The folder inside it keeps it from being empty, so it
    // can't simply be removed, and shows later where it went.
    const auto block = [&](const QString& name) {
        QFile::remove(files.PathOf(name));
        ASSERT_TRUE(QDir(files.Path()).mkpath(name + u"/kept"_s)) << name.toStdString();
    };
    for (const QString& blocked : {u"save.bak"_s, u"save.dat"_s, u"save.dat.next"_s, u"save.dat.next.new"_s,
                                   u"options.dat"_s, u"meta.dat"_s, u"inventory.dat"_s}) {
        SCOPED_TRACE(blocked.toStdString());
        for (const QFileInfo& entry : QDir(files.Path()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
            entry.isDir() ? QDir(entry.filePath()).removeRecursively() : QFile::remove(entry.filePath());
        Save(1);
        block(blocked);
        // The folder that was there before the damaged name was taken goes to a free one beside it.
        block(blocked + u".damaged"_s);

        // The first save may have to clear the name, and the second then has a save.dat to turn
        // into save.bak. Both must succeed without an error.
        EXPECT_EQ(Save(2), QString());
        EXPECT_EQ(Save(3), QString());
        // These three calls write options.dat, inventory.dat and meta.dat; the second that passes
        // afterwards gives them time to finish.
        Storage().SaveOptions(Host.Settings, false, {});
        Storage().SetPremiumData(Storage().PremiumData());
        Storage().SetMetaData(std::make_shared<MetaData>());
        Pass(1);
        EXPECT_EQ(MoneyAfterRestart(), 3);
        EXPECT_TRUE(QDir(files.PathOf(blocked + u".damaged.2/kept"_s)).exists());
        EXPECT_TRUE(files.Read(u"save.bak"_s).has_value());
        // The name is used only while a save is being written, so nothing may be left under it.
        EXPECT_FALSE(QFile::exists(files.PathOf(u"save.dat.next"_s)));
        for (const QString& record : {u"options.dat"_s, u"meta.dat"_s, u"inventory.dat"_s})
            EXPECT_TRUE(files.Exists(record)) << record.toStdString();
    }
}

TEST_F(SaveFileTest, OlderFormsStillLoad)
{
    const QString json = ToJsonText(*Workshop(4));
    // The oldest form is the bare JSON of the core workshop, without wrapper or hash.
    files.Write(saveFile, json.toUtf8());
    EXPECT_EQ(MoneyAfterRestart(), 4);

    SaveWrapper unpacked;
    // Here the wrapper holds the game as plain JSON, and the hash is the lower-case hex MD5 of
    // that text followed by the seed.
    unpacked.Savedata = json;
    unpacked.VH4SH = QString::fromLatin1(Md5((json + Settings.HashSeed).toUtf8()).toHex());
    files.Write(saveFile, ToJsonText(unpacked).toUtf8());
    EXPECT_EQ(MoneyAfterRestart(), 4);
}

TEST_F(SaveFileTest, APausedGameSavesWithinTheCallAndAnOlderSaveDoesNotOvertakeIt)
{
    // Starts a save and doesn't wait for it, so it is still under way when the paused game saves.
    Storage().Save(Workshop(1), nullptr, {}, false, false);
    Host.Suspended = true;
    const quint64 frame = Engine.Loop.FrameCount();
    EXPECT_EQ(Save(2, true), QString());
    // An unchanged frame count means that the callback came from within the call. The second that
    // passes below gives the older save its chance to write 1 over 2, and the remote part its
    // chance to be sent.
    EXPECT_EQ(Engine.Loop.FrameCount(), frame);

    Pass(1);
    EXPECT_THAT(Http.Sent(u"/save"_s), testing::IsEmpty());
    EXPECT_EQ(MoneyAfterRestart(), 2);
}

TEST_F(SaveFileTest, ARemoteSaveSendsTheFileAndCarriesTheReplacedGameOnce)
{
    Http.On(u"/save"_s, 200, "null");
    Storage().CurrentStoreObject = Workshop(9);
    // Sets the current game, with money 9, aside for the next remote save. The first request
    // carries it and the second has none.
    Storage().BackupCurrentStoreObject();
    EXPECT_EQ(Save(1, true), QString());
    EXPECT_EQ(Save(2, true), QString());

    const auto sent = Http.Sent(u"/save"_s);
    EXPECT_EQ(sent.at(0).Method, "PUT");
    EXPECT_EQ(FromJsonText<SaveWrapper>(sent.at(0).Body).BackupSavedata, ToJsonText(*Workshop(9)));
    EXPECT_TRUE(FromJsonText<SaveWrapper>(sent.at(1).Body).BackupSavedata.isNull());
    // The server gets the same bytes as the disk.
    EXPECT_EQ(files.Read(saveFile), sent.at(1).Body);

    files.InjectFailure = [] { return true; };
    EXPECT_TRUE(Save(3, true).contains(u"No space"));
    files.InjectFailure = nullptr;
    Http.Refuse(u"/save"_s);
    // Losing the connection fails the save as a whole, but the local file has already been written
    // and holds 4.
    EXPECT_TRUE(Save(4, true).startsWith(u"Code 0"));
    EXPECT_EQ(MoneyAfterRestart(), 4);
}

TEST_F(SaveFileTest, NothingOfAClearedGameReachesTheFilesOrTheServer)
{
    Save(1);
    Save(2);
    QString outcome;
    // Still under way when the data is cleared, as is the meta record set below. The save must end
    // with the error instead of writing its file again.
    Storage().Save(
        Workshop(3), nullptr, [&](const QString& error) { outcome = error; }, false, true);
    Storage().SetMetaData(std::make_shared<MetaData>());
    Storage().LocalStorage.ClearLocalData();
    EXPECT_EQ(Save(4), u"localDataCleared");
    EXPECT_EQ(outcome, u"localDataCleared");

    // Made while local data is disabled. Enabling it again must not bring this save back to life.
    Storage().Save(Workshop(5), nullptr, {}, false, true);
    Storage().LocalStorage.ClearLocalData();
    Storage().LocalStorage.EnableLocalData();
    Pass(1);
    EXPECT_THAT(Http.Sent(u"/save"_s), testing::IsEmpty());
    EXPECT_FALSE(files.Exists(u"meta.dat"_s));
    EXPECT_EQ(MoneyAfterRestart(), NO_GAME);
}

TEST_F(SaveFileTest, TheRecordsComeBackAgedAndTheOptionsFileWins)
{
    const auto inventory = Storage().PremiumData();
    EXPECT_EQ(inventory->PremiumCurrency, 5);
    EXPECT_EQ(inventory->PersistentBonuses.At(u"ResearchBonusEffect"_s), 4);
    // Both times drop by the 100 seconds away, from 500 to 400; the tolerance of 1 absorbs the
    // fractions of a second passed here.
    inventory->RemainingPromotionTime = inventory->TimeToNextFreePremiumCurrency = 500;
    Storage().SetPremiumData(inventory);

    const auto meta = Storage().DeserializeMeta(QString::fromUtf8(
        MetaJson(R"("ActiveEventData":{"TimeToEnd":500},"SavegameData":)" + ServerSave(Workshop(1).get()) + ',')));
    Storage().SetMetaData(meta);
    Pass(0.5);
    // The save that came with the record stays in memory but is left out of meta.dat, as the check
    // after the restart shows.
    EXPECT_TRUE(meta->CoreGame && meta->SavegameData);
    // Changed after the record was stored, so the 7 can come only from the options file.
    Host.Settings->SetPortrait(7);
    Storage().SaveOptions(Host.Settings, false, {});

    Restart(100);
    Pass(0.2);
    EXPECT_NEAR(Storage().PremiumData()->RemainingPromotionTime, 400, 1);
    EXPECT_NEAR(Storage().PremiumData()->TimeToNextFreePremiumCurrency, 400, 1);
    EXPECT_NEAR(Storage().MetaData()->ActiveEventData->TimeToEnd, 400, 1);
    EXPECT_FALSE(Storage().MetaData()->SavegameData);
    EXPECT_EQ(Storage().MetaData()->Options->Portrait(), 7);
    EXPECT_EQ(Meta().MetaVersion, 1);
}

TEST_F(SaveFileTest, PackingOverFramesGivesWhatUnpacksAtOnce)
{
    QString text;
    // The numbers run 0, 7919, 5831 and so on, repeating only after 10,007 steps, which gives long
    // and varied text. The letter outside ASCII checks the encoding.
    for (int i = 0; i < 20'000; ++i)
        text += Format(u"ü{0}", i * 7919 % 10'007);
    QString packed;
    Routines routines;
    // The lambda is a temporary, so captures would be gone once the coroutine is suspended.
    // Parameters live in its frame: the text is copied there, and the result refers to a local
    // that outlives the wait.
    routines.Start([](QString plain, QString& result) -> Routine {
        result = co_await SerializationHelper::Zip(plain);
    }(text, packed));

    EXPECT_TRUE(packed.isNull());
    ASSERT_TRUE(PassUntil([&] { return !packed.isNull(); }));
    EXPECT_EQ(UnpackText(packed), text);
    EXPECT_TRUE(SerializationHelper::IsBase64String(u' ' + packed + u'\n'));
    // In turn: a length that is no multiple of four, padding in the middle, nothing but padding,
    // and four characters outside the alphabet.
    for (const QStringView other : {u"abc", u"a=bc", u"====", u"{\"\"}"})
        EXPECT_FALSE(SerializationHelper::IsBase64String(other));
}

} // namespace
} // namespace wrenfall
