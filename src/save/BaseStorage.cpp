// The records, and saving and loading the workshops. StorageOperations.cpp has the server's other operations.
#include "save/BaseStorage.h"

#include "config/Constants.h"
#include "config/Settings.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/data/Json.h"
#include "engine/data/Packing.h"
#include "engine/data/SerializationHelper.h"
#include "engine/time/FrameLoop.h"
#include "host/StorageHost.h"
#include "meta/MetaManager.h"
#include "model/GameModel.h"
#include "model/SaveWrapping.h"
#include "model/records/PremiumInventory.h"
#include "model/score/Playtime.h"
#include "save/server/ServerCall.h"
#include "shop/PremiumManager.h"

#include <QElapsedTimer>
#include <QScopeGuard>

namespace wrenfall {
namespace {

constexpr double LOAD_WAIT_TIME = 0.1;

const QString& Seed() { return GameSettings::Instance->HashSeed; }

/// Fills one workshop's two fields of a wrapper. Making the JSON and packing it never share a frame.
LocalStorage::Copy CopyNow(const GameModel* coreGame)
{
    // Clock and playtime are read together, so the age of a save and its playtime describe the
    // same moment.
    return {.TakenAtMs = Engine::Instance->Clock.NowMs(), .Playtime = PlaytimeOf(coreGame)};
}

// Holds references across frames, so the workshop and both strings must outlive the routine.
// `Wrap` ensures this by awaiting it while its own frame owns them.
Routine WrapWorkshop(const GameModel& game, const char* name, QString& packed, QString& hash)
{
    QElapsedTimer stopwatch;
    stopwatch.start();
    // The whole workshop becomes text in one go. What the game changes during the later frames
    // therefore cannot mix into this save.
    const QString json = ToJsonText(game);
    Log::Info(Format(u"PopulateWrapperForSave serialize {0} {1}", name, stopwatch.elapsed()));
    co_await NextFrame{};
    packed = co_await SerializationHelper::Zip(json, LocalStorage::PACKED_BYTES_PER_FRAME);
    // The hash covers the plain JSON and not the packed text, so a check has to unpack first.
    hash = SerializationHelper::Hash(json, Seed());
}

template <class Record>
std::shared_ptr<Record> Deserialize(const QString& text, const char* name, const RemoteStorage& remote)
{
    QString problem;
    try {
        // Anything under three characters counts as no record: "{}" has two and goes straight to
        // the log line below, with an empty `problem`.
        if (text.size() >= 3)
            return FromJsonText<std::shared_ptr<Record>>(SerializationHelper::UnpackIfQuoted(text));
    } catch (const Error& error) {
        problem = error.Message() + u' ';
    }
    Log::Error(Format(u"invalid {0} {1}{2}", name, problem, remote.WithoutTokens(text)));
    return nullptr;
}

} // namespace

BaseStorage::BaseStorage(StorageHost& host)
    : LocalStorage(host), RemoteStorage(host), ForceRemoteSave(GameSettings::Instance->ForceRemoteSave), host(host),
      everyFrame(FrameLoop::Instance->EveryFrame([this](float) { Update(); })),
      onCallFailed(RemoteStorage.CallFailed.Subscribe([this] { OutdatedMeta = true; }))
{
    Log::Info(Format(u"HasLocalSave: yes, ForceRemoteSave: {0}", ForceRemoteSave));
}

void BaseStorage::Update()
{
    // `LocalStorage` reads its files only after the constructor has returned, so the records are
    // picked up here once they appear. Only an empty pointer is filled: a record that the server
    // supplied first is not replaced by the older local one.
    if (!metaData && LocalStorage.LocalMetaData) {
        metaData = LocalStorage.LocalMetaData;
        ++MetaManager::Instance->MetaVersion;
    }
    if (!premiumData && LocalStorage.LocalInventoryData) {
        premiumData = LocalStorage.LocalInventoryData;
        ++PremiumManager::InventoryVersion;
    }
    // Asks again each frame until the host reports that the message was shown.
    if (owesSyncError)
        owesSyncError = !host.ShowTransactionMessage(u"SavegameIntegrityError"_s);
}

void BaseStorage::SetUser(const QString& userId, const QString& userName, const QString& gameAuthToken)
{
    RemoteStorage.UserId = userId;
    RemoteStorage.UserName = userName;
    RemoteStorage.GameAuthToken = gameAuthToken;
}

void BaseStorage::SetMetaData(std::shared_ptr<wrenfall::MetaData> record)
{
    // A null record empties the pointer but leaves the local copy alone, since `DoSaveMeta`
    // ignores null. The next `Update` then takes the local record up again.
    metaData = std::move(record);
    LocalStorage.DoSaveMeta(metaData);
    OutdatedMeta = false;
}

void BaseStorage::SetPremiumData(std::shared_ptr<PremiumInventory> record)
{
    premiumData = std::move(record);
    LocalStorage.DoSaveInventory(premiumData);
}

std::shared_ptr<MetaData> BaseStorage::DeserializeMeta(const QString& text)
{
    auto record = Deserialize<wrenfall::MetaData>(text, "metaData", RemoteStorage);
    if (!record)
        return nullptr;
    if (record->SavegameData) {
        // A workshop that fails its check is simply absent.
        const UnwrappedSave save = UnwrapSave(*record->SavegameData, HashForm::Server, Seed());
        record->CoreGame = save.CoreGame;
        record->EventGame = save.EventGame;
    }
    // With `|=` a message still owed survives a later record without the flag: true, then false,
    // stays true. The exchange clears the flag in the record, so a local copy written from it does
    // not ask for the message again.
    owesSyncError |= std::exchange(record->ShowSyncError, false);
    // The player's local options win over the server's. The last branch guarantees that a returned
    // record has options.
    if (LocalStorage.LocalOptions)
        record->Options = LocalStorage.LocalOptions;
    else if (!record->Options)
        record->Options = std::make_shared<Options>();
    return record;
}

std::shared_ptr<PremiumInventory> BaseStorage::DeserializeInventory(const QString& text) const
{
    return Deserialize<PremiumInventory>(text, "inventory", RemoteStorage);
}

void BaseStorage::Save(std::shared_ptr<GameModel> coreGame, std::shared_ptr<GameModel> eventGame,
                       OnSaveDoneCallback done, bool storeOnly, bool saveRemoteToo)
{
    if (!coreGame)
        return Answer(done, u"no savegame"_s);
    // Set before any waiting, because `DoSyncSave` takes its workshops from these two and not from
    // parameters.
    CurrentStoreObject = coreGame;
    CurrentEventObject = eventGame;
    if (storeOnly)
        return;

    if (host.IsSuspended()) {
        if (saveRemoteToo)
            Log::Info(u"Ignore forced remote save during suspend!"_s);
        return Answer(done, DoSyncSave());
    }
    Log::Info(Format(u"Start async Save {0}", saveRemoteToo));
    routines.Start(SaveStepwise(std::move(coreGame), std::move(eventGame), std::move(done), saveRemoteToo));
}

// Wraps and writes without giving up the frame, for when no later frame can be counted on. Returns
// a null string on success and the error's text otherwise.
QString BaseStorage::DoSyncSave()
{
    QElapsedTimer stopwatch;
    stopwatch.start();
    try {
        const LocalStorage::Copy copy = CopyNow(CurrentStoreObject.get());
        const QString wrappedSave = SyncWrap(CurrentStoreObject.get(), CurrentEventObject.get());
        QString error = LocalStorage.DoSaveFromWrappedSave(CurrentStoreObject, CurrentEventObject, wrappedSave, copy);
        // Only a successful write counts. After a failed one, a stepwise save still under way
        // should write its own copy.
        if (error.isNull())
            ++syncSaves;
        // Records still being packed over several frames are written now too, even if the
        // workshop's file failed.
        LocalStorage.Flush();
        Log::Info(Format(u"Local sync savegame save took {0}", stopwatch.elapsed()));
        return error;
    } catch (const Error& error) {
        return error.Message();
    }
}

Routine BaseStorage::SaveStepwise(std::shared_ptr<GameModel> coreGame, std::shared_ptr<GameModel> eventGame,
                                  OnSaveDoneCallback done, bool saveRemoteToo)
{
    // Must be read before the first wait. If it is 3 here and a synchronous save makes it 4 during
    // the wrapping, the comparison below fails and the older JSON does not overwrite the newer
    // file.
    const int syncSavesBefore = syncSaves;
    const Wrapped wrapped = co_await Wrap(coreGame, eventGame);
    if (!wrapped.Error.isNull())
        co_return Answer(done, wrapped.Error);

    QString error;
    // A save made at once in the meantime holds the newer game.
    if (!ForceRemoteSave && syncSaves == syncSavesBefore) {
        QElapsedTimer stopwatch;
        stopwatch.start();
        error = LocalStorage.DoSaveFromWrappedSave(coreGame, eventGame, wrapped.Json, wrapped.Copy);
        Log::Info(Format(u"Local asyncSave took {0}", stopwatch.elapsed()));
    }
    // Sends the same JSON that the file got. A server error replaces a local one, while a
    // successful call leaves the local error in place for the answer.
    if (ForceRemoteSave || saveRemoteToo) {
        const ServerCall call = ServerCall(ServerOperations::SAVE).WithSave(wrapped.Json);
        const ServerAnswer answer = co_await RemoteStorage.Perform(call);
        if (!answer.Error.isNull())
            error = answer.Error;
    }
    Answer(done, error);
}

void BaseStorage::Load(OnLoadDoneCallback done, bool forceRemote)
{
    routines.Start(forceRemote ? LoadRemote(std::move(done)) : LoadLocal(std::move(done)));
}

Routine BaseStorage::LoadLocal(OnLoadDoneCallback done)
{
    // The files are read a frame after the storage is built, so an early load has to wait. The
    // flag also falls when no save is found, which ends this loop.
    while (LocalStorage.LoadInProgress())
        co_await Seconds{LOAD_WAIT_TIME};
    // Stays empty without a save. Otherwise both workshops get the same age, since they share one
    // file.
    LoadedGame game;
    // After a restart within the run, the workshop may be the one that played on since the save.
    if (const float age = LocalStorage.SecondsUnplayedSinceLastSave(); LocalStorage.CoreGame)
        game = {LocalStorage.CoreGame, LocalStorage.EventGame, age, age};
    else
        Log::Info(u"No savegame found!"_s);
    FinishLoad(game, {}, done);
}

Routine BaseStorage::LoadRemote(OnLoadDoneCallback done)
{
    const ServerCall call(ServerOperations::LOAD);
    const ServerAnswer answer = co_await RemoteStorage.Perform(call);
    LoadedGame game;
    QString error = answer.Error;
    try {
        // A 404 means that the server has no save: the game stays empty and the error remains the
        // call's own. With content, the result of unwrapping decides, and its error replaces the
        // call's.
        if (answer.HasContent() && answer.Code != 404) {
            const auto wrapper = FromJsonText<SaveWrapper>(answer.Body);
            const UnwrappedSave save = UnwrapSave(wrapper, HashForm::Server, Seed());
            // Unlike the local file, the server dates the two workshops separately.
            game = {save.CoreGame, save.EventGame, wrapper.SecondsSinceCoreStored(), wrapper.SecondsSinceEventStored()};
            error = save.Error;
        }
    } catch (const Error& failure) {
        error = failure.Message();
        Log::Error(u"Failed to Load: "_s + error);
    }
    FinishLoad(game, error, done);
}

void BaseStorage::FinishLoad(const LoadedGame& game, const QString& error, const OnLoadDoneCallback& done)
{
    // Replaced before the callback runs, so it already sees the new workshops. A load that brought
    // none empties both.
    CurrentStoreObject = game.CoreGame;
    CurrentEventObject = game.EventGame;
    Answer(done, game, error);
}

void BaseStorage::AbandonPendingCalls()
{
    // Stopped first, so that no waiting operation resumes while the queued calls are undone. The
    // flush comes last and thereby includes records saved again by an undo.
    routines.StopAll();
    RemoteStorage.UndoNonBlockingCalls();
    LocalStorage.Flush();
}

QString BaseStorage::SyncWrap(const GameModel* coreGame, const GameModel* eventGame)
{
    return Seal(WrapSave(coreGame, eventGame, Seed()));
}

Task<BaseStorage::Wrapped> BaseStorage::Wrap(std::shared_ptr<GameModel> coreGame, std::shared_ptr<GameModel> eventGame)
{
    // Taken before the first wait, so a clearing during the queueing is noticed as well as one
    // during the packing.
    const int timesCleared = LocalStorage.TimesCleared();
    while (wrappingInProgress)
        co_await NextFrame{};
    // No wait lies between the last check and this line, so two waiting saves cannot both get
    // through.
    wrappingInProgress = true;
    // Also runs when the coroutine is destroyed half way; a flag left set would keep later saves
    // waiting forever.
    const auto release = qScopeGuard([this] { wrappingInProgress = false; });

    Wrapped wrapped;
    try {
        SaveWrapper wrapper;
        // The file is dated by the core workshop's copy. The event workshop's is taken a few frames later, and those
        // frames are caught up once more at the next start.
        wrapped.Copy = CopyNow(coreGame.get());
        if (coreGame)
            co_await WrapWorkshop(*coreGame, "core", wrapper.Savedata, wrapper.VH4SH);
        if (eventGame)
            co_await WrapWorkshop(*eventGame, "event", wrapper.EventSavedata, wrapper.EventVH4SH);
        // The files and the server may be another user's by now.
        if (LocalStorage.TimesCleared() != timesCleared)
            throw Error(LocalStorage::LOCAL_DATA_CLEARED);
        wrapped.Json = Seal(std::move(wrapper));
    } catch (const std::exception& error) {
        // Failures travel in the result, so that `SaveStepwise` can pass the text to its caller's
        // callback.
        wrapped.Error = ToText(error.what());
    }
    co_return wrapped;
}

QString BaseStorage::Seal(SaveWrapper wrapper)
{
    // The exchange makes the backup travel with one wrapper only. A wrapper without a core
    // workshop gets none, as it replaces nothing.
    if (const auto replaced = std::exchange(OverridenStoreObject, nullptr); replaced && !wrapper.Savedata.isNull())
        wrapper.BackupSavedata = ToJsonText(*replaced);
    wrapper.Version = Constants::Instance->GetFullVersion();
    return ToJsonText(wrapper);
}

} // namespace wrenfall
