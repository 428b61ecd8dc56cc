#pragma once

#include "engine/Singleton.h"
#include "save/LocalStorage.h"
#include "save/RemoteStorage.h"
#include "save/StorageCallbacks.h"

#include <QStringList>

namespace wrenfall {

struct SaveWrapper;

/// The one door to the local files and the game server. Every operation returns at once and answers through its
/// callback, unless the storage ends first.
///
/// Workshops and records are shared: an answer replaces the storage's pointer and never the object behind it,
/// so whoever keeps a `shared_ptr` keeps a sound, if outdated, record.
class BaseStorage : public Singleton<BaseStorage> {
public:
    /// Its frames need `UnbiasedTime`, `Constants` and both managers. The host must outlive the storage, and is not
    /// called from here.
    explicit BaseStorage(StorageHost& host);

    wrenfall::LocalStorage LocalStorage;
    wrenfall::RemoteStorage RemoteStorage;
    /// Saves skip the local file and always go to the server.
    const bool ForceRemoteSave;
    /// The meta data must be fetched again.
    bool OutdatedMeta = true;

    /// The workshops last loaded, saved or handed over for a server operation.
    std::shared_ptr<GameModel> CurrentStoreObject;
    std::shared_ptr<GameModel> CurrentEventObject;
    /// The server's core workshop that the next save replaces; that save carries it along as a backup.
    std::shared_ptr<GameModel> OverridenStoreObject;

    void SetUser(const QString& userId, const QString& userName, const QString& gameAuthToken);
    const QString& UserId() const { return RemoteStorage.UserId; }
    bool IsGuest() const { return RemoteStorage.IsInvalidUserData(); }
    bool IsInternetReachable() const { return RemoteStorage.IsInternetReachable(); }
    bool IsConnectedProperly() const { return RemoteStorage.IsConnectedProperly(); }
    bool PendingNonBlockingCalls() const { return RemoteStorage.PendingNonBlockingCalls(); }

    /// None until the server or the local copy supplies one. Setting a record also writes its local copy.
    const std::shared_ptr<wrenfall::MetaData>& MetaData() const { return metaData; }
    void SetMetaData(std::shared_ptr<wrenfall::MetaData> record);
    const std::shared_ptr<PremiumInventory>& PremiumData() const { return premiumData; }
    void SetPremiumData(std::shared_ptr<PremiumInventory> record);

    /// From a server's answer, packed or plain; none when it holds no such record.
    std::shared_ptr<wrenfall::MetaData> DeserializeMeta(const QString& text);
    std::shared_ptr<PremiumInventory> DeserializeInventory(const QString& text) const;

    /// With `storeOnly` the workshops only become the current ones, and nothing answers. While the game is paused
    /// the file is written within the call and nothing is sent.
    void Save(std::shared_ptr<GameModel> coreGame, std::shared_ptr<GameModel> eventGame, OnSaveDoneCallback done,
              bool storeOnly, bool saveRemoteToo);
    /// A local load never fails: without a sound save it answers with no workshops.
    void Load(OnLoadDoneCallback done, bool forceRemote);
    void BackupCurrentStoreObject() { OverridenStoreObject = CurrentStoreObject; }
    /// Only a save that goes to the server answers.
    void SaveOptions(std::shared_ptr<Options> options, bool doRemoteSave, OnMetaDoneCallback done);
    /// Deletes the local files and the device's user once the server has confirmed.
    void ExecuteHardReset(OnMetaDoneCallback done);

    void Register(const QString& platformName, const QString& deviceId, const QString& userName,
                  const QString& userBucket, std::shared_ptr<GameModel> coreGame, OnMetaDoneCallback done);
    void GameCenterAuth(const QString& gameCenterId, const QString& identityId, const QString& authJson,
                        OnTextDoneCallback done);
    void GoogleServerAuth(const QString& authCode, const QString& idToken, const QString& identityId,
                          OnTextDoneCallback done);
    void GenericServerAuth(const QString& authMethod, const QString& playerId, const QString& token,
                           const QString& identityId, OnTextDoneCallback done);

    void RefreshPremium(OnInventoryDoneCallback done);
    void BuyPremiumProduct(const QString& productName, OnInventoryDoneCallback done);

    void RefreshMeta(OnMetaDoneCallback done);
    void RerollResetGame(const QString& gameType, int minRewardIndex, OnMetaDoneCallback done);
    void RollResetGame(std::shared_ptr<GameModel> game, const QString& gameType, int minRewardIndex,
                       OnMetaDoneCallback done);
    void ResetGame(std::shared_ptr<GameModel> game, const QString& gameType, bool skipReset, bool bonusVideo,
                   bool bonusGems, OnMetaDoneCallback done);
    void ResetMeta(std::shared_ptr<GameModel> coreGame, bool premium, bool noReset, OnMetaDoneCallback done);
    void SellBlueprints(const QStringList& blueprintIds, int loreReward, OnMetaDoneCallback done);
    void SplitBlueprint(const QString& blueprintId, const QString& productName, OnMetaDoneCallback done);
    void MergeBlueprints(const QString& blueprintId1, const QString& blueprintId2, double newRevenue,
                         OnMetaDoneCallback done);
    void OpenBoosterPackReward(const QString& boosterId, int index, bool payWithGems, const QString& promotion,
                               OnMetaDoneCallback done);
    void DiscardBoosterPack(const QString& boosterId, OnMetaDoneCallback done);
    void ManageFriend(const QString& action, const QString& friendsId, const QString& selectedReward,
                      const QString& userData, OnMetaDoneCallback done);
    void ClaimEventReward(bool vip, OnMetaDoneCallback done);

    // These take effect at once and reach the server later. They answer only when it refuses, after the undo.
    void UpgradeBlueprint(const QString& blueprintId, int count, int lorePrice, OnMetaDoneCallback refused);
    void SellBlueprint(const QString& blueprintId, int loreReward, OnMetaDoneCallback refused);
    void BuyPremiumProductNonBlocking(const QString& productName, int count, int price,
                                      OnInventoryDoneCallback refused);
    void UseItem(const QString& itemName, const QString& gameType, std::shared_ptr<GameModel> game, int count,
                 int price, OnMetaDoneCallback refused);

    /// Before the game ends: drops every operation under way without an answer, undoes the queued calls and
    /// finishes writing the files.
    void AbandonPendingCalls();

private:
    /// Turns the server's answer into the caller's.
    using AnswerHandler = std::function<void(const ServerAnswer&)>;

    struct Wrapped {
        QString Json;
        QString Error;
        LocalStorage::Copy Copy;
    };

    void Update();
    std::shared_ptr<GameModel>& CurrentGame(const QString& gameType);

    QString DoSyncSave();
    Routine SaveStepwise(std::shared_ptr<GameModel> coreGame, std::shared_ptr<GameModel> eventGame,
                         OnSaveDoneCallback done, bool saveRemoteToo);
    Routine LoadLocal(OnLoadDoneCallback done);
    Routine LoadRemote(OnLoadDoneCallback done);
    void FinishLoad(const LoadedGame& game, const QString& error, const OnLoadDoneCallback& done);

    /// A wrapper's JSON, made within the call. Throws `Error`.
    QString SyncWrap(const GameModel* coreGame, const GameModel* eventGame);
    /// The same over several frames, one wrapper at a time.
    Task<Wrapped> Wrap(std::shared_ptr<GameModel> coreGame, std::shared_ptr<GameModel> eventGame);
    /// Wraps whichever workshop of that type is the current one when it is called, alone.
    std::function<QString()> WrapperOf(const QString& gameType);
    /// Adds the backup and the version, and makes the JSON.
    QString Seal(SaveWrapper wrapper);

    void Start(ServerCall call, AnswerHandler handler);
    Routine Run(ServerCall call, AnswerHandler handler);
    Routine DoRegister(ServerCall call, OnMetaDoneCallback done);
    void Enqueue(std::unique_ptr<NonBlockingQueueEntry> entry, AnswerHandler refused);
    AnswerHandler AsMeta(OnMetaDoneCallback done);
    AnswerHandler AsInventory(OnInventoryDoneCallback done);
    AnswerHandler AsIdentity(const QString& routineName, OnTextDoneCallback done);

    StorageHost& host;
    std::shared_ptr<wrenfall::MetaData> metaData;
    std::shared_ptr<PremiumInventory> premiumData;
    bool wrappingInProgress = false;
    int syncSaves = 0;
    /// The server asked for the integrity message, which waits for a screen to show on.
    bool owesSyncError = false;

    Subscription everyFrame;
    Subscription onCallFailed;
    Routines routines;
};

} // namespace wrenfall
