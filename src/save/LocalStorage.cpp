/*
 * Keeps the workshops, options, inventory and meta data in memory and in local files. The
 * constructor schedules one load of all four; later saves replace the record in memory and then
 * write its file. Inventory and meta data are packed over several frames, and their JSON waits in
 * `unwritten`, from which `Flush` can finish them at once. Clearing sets a flag that makes the
 * save methods refuse, and raises a counter by which longer operations notice that their data is
 * stale. File ages and playtimes are kept side by side to work out how much time the game has yet
 * to catch up.
 */
#include "save/LocalStorage.h"

#include "analytics/Tracking.h"
#include "config/Settings.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/data/Json.h"
#include "engine/data/Packing.h"
#include "engine/data/SerializationHelper.h"
#include "engine/io/Assets.h"
#include "host/StorageHost.h"
#include "model/GameModel.h"
#include "model/SaveWrapping.h"
#include "model/records/MetaData.h"
#include "model/records/PremiumInventory.h"
#include "model/score/Playtime.h"
#include "save/SaveFiles.h"

#include <QElapsedTimer>

namespace wrenfall {
namespace {

const QString SAVE_FILE = u"save.dat"_s;
const QString OPTIONS_FILE = u"options.dat"_s;
const QString INVENTORY_FILE = u"inventory.dat"_s;
const QString META_FILE = u"meta.dat"_s;

// Turns exceptions into the result's `Error`, so `LoadSaveFile` has a single place to handle a
// damaged file. The hash is checked in its local form, whereas `BaseStorage` checks the server's
// form.
UnwrappedSave DecodeSave(const QString& text)
{
    try {
        // The older form is a bare workshop without a hash.
        if (!text.contains(u"VH4SH"))
            return {.CoreGame = FromJsonText<std::shared_ptr<GameModel>>(text)};
        const auto wrapper = FromJsonText<SaveWrapper>(text);
        if (wrapper.Savedata.isNull())
            return {.Error = u"no savedata in savegame"_s};
        return UnwrapSave(wrapper, HashForm::Local, GameSettings::Instance->HashSeed);
    } catch (const std::exception& error) {
        return {.Error = Format(u"Invalid savegame: {0}", error.what())};
    }
}

/// Leaves `record` as it is when the text cannot be decoded.
template <class T>
void DecodePacked(const QString& packed, std::shared_ptr<T>& record, const char* what)
{
    try {
        record = FromJsonText<std::shared_ptr<T>>(UnpackText(packed));
    } catch (const Error& error) {
        Log::Error(Format(u"Exception loading local {0}: {1}", what, error.Message()));
    }
}

// Overwrites the fields that belong to a player; whatever is not listed keeps the value of the
// shipped inventory.
void MakeNewPlayers(PremiumInventory& inventory)
{
    inventory.PremiumCurrency = 5;
    inventory.PromotionType = QString();
    inventory.PromotedProducts.clear();
    inventory.SpentAmount = 0;
    inventory.SpentCount = 0;
    inventory.PromoState = 1;
    inventory.OfferGemUpgrades = false;
    inventory.IsAdAvailable = 999;
    inventory.DailyPremiumCurrency = 1;
    inventory.Bucket = u"Default"_s;
    inventory.ItemInventory.Clear();
    inventory.PersistentBonuses = {{u"OfflineBonusEffect"_s, 2},
                                   {u"ClickBonusEffect"_s, 2},
                                   {u"VendorBonusEffect"_s, 2},
                                   {u"ResearchBonusEffect"_s, 4}};
}

} // namespace

LocalStorage::LocalStorage(const StorageHost& host)
    : host(host), everyFrame(FrameLoop::Instance->EveryFrame([this](float delta) { SecondsSinceLastSave += delta; }))
{
    routines.Start(LoadAll());
}

Routine LocalStorage::LoadAll()
{
    // Lets the constructor return before any file is read.
    co_await NextFrame{};
    DoLoad();
    // Must come before `DoLoadMeta`, which puts these options into the meta data.
    DoLoadOptions();
    DoLoadInventory();
    DoLoadMeta();
}

void LocalStorage::DoLoad()
{
    QElapsedTimer stopwatch;
    stopwatch.start();
    // Without a readable save the count starts from zero; `LoadSaveFile` replaces it with the
    // file's age.
    SecondsSinceLastSave = 0;
    if (const QString backup = SaveFiles::BackupOf(SAVE_FILE);
        !LoadSaveFile(SAVE_FILE) && Engine::Instance->Files.Exists(backup)) {
        Log::Info(u"Try loading backup "_s + Engine::Instance->Files.PathOf(backup));
        LoadSaveFile(backup);
    }
    Log::Info(Format(u"Local savegame load took {0}", stopwatch.elapsed()));
    // Reached with or without a save, because `BaseStorage::LoadLocal` waits for it.
    loadInProgress = false;
}

// True only for a sound file. After false, `DoLoad` tries the backup, and a workshop found there
// replaces one kept from the damaged file.
bool LocalStorage::LoadSaveFile(const QString& name)
{
    const auto file = SaveFiles::Read(name);
    if (!file)
        return false;
    if (file->Error.isNull() && file->Text.isEmpty()) {
        // The next save would otherwise make it the backup.
        SaveFiles::Remove(name);
        return false;
    }

    const UnwrappedSave save = file->Error.isNull() ? DecodeSave(file->Text) : UnwrappedSave{.Error = file->Error};
    if (!save.Error.isNull()) {
        Log::Error(u"Error loading local game: "_s + save.Error);
        Tracking::Manager().TrackException(save.Error, false);
        // Out of the way, the damaged file can no longer be read as the save at the next start.
        SaveFiles::MoveAside(name);
    }
    // A sound core workshop out of a damaged file is kept, in case the backup has nothing better.
    if (save.CoreGame) {
        CoreGame = save.CoreGame;
        EventGame = save.EventGame;
        SecondsSinceLastSave = file->AgeSeconds;
        playtimeInFile = PlaytimeOf(CoreGame.get());
        playtimeOfLastSave = PlaytimeOf(CoreGame.get()) + file->AgeSeconds;
    }
    return save.CoreGame && save.Error.isNull();
}

void LocalStorage::DoLoadOptions()
{
    const SaveFiles::Content file = SaveFiles::ReadOrBackup(OPTIONS_FILE);
    try {
        if (!file.Text.isEmpty())
            LocalOptions = FromJsonText<std::shared_ptr<Options>>(file.Text);
    } catch (const Error& error) {
        Log::Error(u"Exception loading local options: "_s + error.Message());
    }
}

void LocalStorage::DoLoadInventory()
{
    const SaveFiles::Content file = SaveFiles::ReadOrBackup(INVENTORY_FILE);
    if (file.Text.isEmpty()) {
        Log::Info(u"No local inventory found, using default."_s);
        // The shipped asset has the same packed form as the player's file. It is used only when
        // there is no text at all.
        const QByteArray shipped = Assets::LoadText(u"DefaultInventory"_s).value_or(QByteArray());
        DecodePacked(QString::fromUtf8(shipped), LocalInventoryData, "inventory");
        if (LocalInventoryData)
            MakeNewPlayers(*LocalInventoryData);
        return;
    }
    // A file that has text but cannot be decoded does not lead to the default inventory; the
    // record stays as it was.
    DecodePacked(file.Text, LocalInventoryData, "inventory");
    if (LocalInventoryData) {
        // The timers ran on while the game was closed: 300 seconds left in a file 120 seconds old
        // become 180. They can fall below zero here.
        LocalInventoryData->RemainingPromotionTime -= file.AgeSeconds;
        LocalInventoryData->TimeToNextFreePremiumCurrency -= file.AgeSeconds;
    }
}

void LocalStorage::DoLoadMeta()
{
    const SaveFiles::Content file = SaveFiles::ReadOrBackup(META_FILE);
    if (file.Text.isEmpty())
        return;
    DecodePacked(file.Text, LocalMetaData, "metadata");
    if (!LocalMetaData)
        return;
    LocalMetaData->UpdateTimer(file.AgeSeconds);
    // The meta file is written only when the server answers, so its options may be the older ones.
    if (LocalOptions)
        LocalMetaData->Options = LocalOptions;
}

QString LocalStorage::DoSaveFromWrappedSave(std::shared_ptr<GameModel> coreGame, std::shared_ptr<GameModel> eventGame,
                                            const QString& wrappedSave, Copy copy)
{
    if (localDataCleared)
        return LOCAL_DATA_CLEARED;
    // Replaced before writing, so after a failed write memory holds the new workshops while the
    // playtimes below still describe the old file.
    CoreGame = std::move(coreGame);
    EventGame = std::move(eventGame);
    if (QString error = SaveFiles::WriteWithBackup(SAVE_FILE, wrappedSave, copy.TakenAtMs); !error.isNull())
        return error;
    ++timesSaved;
    // The file is dated by the moment of the copy. If packing took 2 seconds, the count starts at
    // about 2 and not at 0.
    SecondsSinceLastSave = SaveFiles::AgeSeconds(SAVE_FILE);
    playtimeInFile = copy.Playtime;
    playtimeOfLastSave = copy.Playtime;
    return {};
}

float LocalStorage::SecondsUnplayedSinceLastSave() const
{
    // The workshop read from the file is the one that the game runs, and a failed save hands over the running one,
    // so what it has played since the file was written is never owed again.
    if (!CoreGame)
        return SecondsSinceLastSave;
    // Time passed minus time played: 50 seconds after a save at playtime 1000, a workshop at 1030
    // is owed 20. One that has played more than the time passed is owed 0.
    const double played = PlaytimeOf(CoreGame.get()) - playtimeInFile;
    return static_cast<float>(std::max(SecondsSinceLastSave - played, 0.0));
}

void LocalStorage::DoSaveOptions(std::shared_ptr<Options> options)
{
    if (localDataCleared || !options)
        return;
    LocalOptions = std::move(options);
    SaveFiles::Write(OPTIONS_FILE, ToJsonText(*LocalOptions));
}

void LocalStorage::DoSaveInventory(std::shared_ptr<PremiumInventory> inventory)
{
    if (localDataCleared || !inventory)
        return;
    LocalInventoryData = std::move(inventory);
    // The JSON is made right away, so changes to the shared record during the packing do not reach
    // this file.
    routines.Start(PackAndWrite(INVENTORY_FILE, ToJsonText(*LocalInventoryData)));
}

void LocalStorage::DoSaveMeta(std::shared_ptr<MetaData> meta)
{
    if (localDataCleared || !meta)
        return;
    LocalMetaData = std::move(meta);
    // Stripped as a copy, because the game goes on using the shared record with its workshops.
    // Those and the inventory have files of their own.
    MetaData stored = *LocalMetaData;
    stored.CoreGame = stored.EventGame = nullptr;
    stored.PremiumInventory = nullptr;
    stored.SavegameData.reset();
    routines.Start(PackAndWrite(META_FILE, ToJsonText(stored)));
}

Routine LocalStorage::PackAndWrite(QString name, QString json)
{
    // One entry per file, and the newest wins. If B is saved while A is being packed, A finds B's
    // text here and writes nothing; B then removes the entry and writes.
    unwritten[name] = json;
    co_await NextFrame{};
    const QString packed = co_await SerializationHelper::Zip(json, PACKED_BYTES_PER_FRAME);
    // Meanwhile a newer record may have come, or the files may have been cleared.
    if (unwritten.ValueOr(name) == json && unwritten.Remove(name))
        SaveFiles::Write(name, packed);
}

void LocalStorage::Flush()
{
    // Emptying the map first makes routines still packing find no entry, so they do not write the
    // same record again.
    for (const auto& [name, json] : std::exchange(unwritten, {}))
        SaveFiles::Write(name, PackText(json));
}

float LocalStorage::GetTimeSinceLastSave(float assumedElapsed) const
{
    // With no local file to measure against, the caller's estimate counts, though never below
    // zero.
    if (!CoreGame || GameSettings::Instance->ForceRemoteSave || !Engine::Instance->Files.Exists(SAVE_FILE))
        return std::max(0.0f, assumedElapsed);

    const float age = SaveFiles::AgeSeconds(SAVE_FILE);
    const auto running = host.CoreModel();
    // Playtime gained since the save has already been simulated and is taken off the file's age.
    // Saved at 1000 and now at 1030 with a file 50 seconds old, this leaves 20, unless the
    // caller's estimate is larger. A playtime of zero means no known save, and nothing is taken
    // off.
    const double simulated = running && playtimeOfLastSave != 0 ? PlaytimeOf(running.get()) - playtimeOfLastSave : 0;
    Log::Info(Format(u"Last write time diff is: {0} reduced by already updated {1}, elapsed time is: {2}", age,
                     simulated, assumedElapsed));
    return std::max(static_cast<float>(age - simulated), assumedElapsed);
}

void LocalStorage::ClearLocalData()
{
    localDataCleared = true;
    // A `BaseStorage::Wrap` under way compares this number and gives up instead of delivering the
    // old user's game.
    ++timesCleared;
    // Otherwise a routine still packing would bring a deleted file back.
    unwritten.Clear();
    // The backups go too, or the next load would restore from them.
    for (const QString& name : {SAVE_FILE, OPTIONS_FILE, INVENTORY_FILE, META_FILE})
        SaveFiles::RemoveWithBackup(name);
    CoreGame = EventGame = nullptr;
    LocalMetaData = nullptr;
    LocalInventoryData = nullptr;
    SecondsSinceLastSave = 0;
}

void LocalStorage::SetServerRecordsAside()
{
    // Ends a wrapping under way just as a full clearing does, but leaves `localDataCleared` alone,
    // so saving goes on.
    ++timesCleared;
    for (const QString& name : {INVENTORY_FILE, META_FILE}) {
        // A pending write would otherwise put the old record back under the name just vacated.
        unwritten.Remove(name);
        SaveFiles::SetAside(name);
    }
    LocalMetaData = nullptr;
    LocalInventoryData = nullptr;
    CoreGame = EventGame = nullptr;
    // The workshops come back from their file, which was not set aside. Meta data is not read
    // again, so it stays empty until the next `DoSaveMeta`.
    DoLoad();
    DoLoadInventory();
}

void LocalStorage::DropServerRecordsSetAside()
{
    // Deletes only the copies set aside; the files written since then remain.
    for (const QString& name : {INVENTORY_FILE, META_FILE})
        SaveFiles::Remove(SaveFiles::SetAsideName(name));
}

} // namespace wrenfall
