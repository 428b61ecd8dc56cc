#pragma once

#include "engine/Singleton.h"
#include "model/records/MetaData.h"
#include "save/StorageCallbacks.h"

#include <QStringList>

namespace wrenfall {

class BaseStorage;
class StorageHost;

using OnServerAnswerCallback = std::function<void(bool success)>;

/// The client's entry to the meta layer, which the server owns: decides when the record is refreshed, forwards the
/// operations and merges each answer into the record that the storage holds.
///
/// An answer replaces the record and leaves the old one whole. Whatever an accessor hands out keeps its record alive,
/// so it may be held for any time; `MetaVersion` tells when to ask again.
class MetaManager : public Singleton<MetaManager> {
public:
    /// Hands over the server's workshops. True means that they were not taken.
    using OnGameUpdatedFromServerCallback =
        std::function<bool(std::shared_ptr<GameModel> coreGame, std::shared_ptr<GameModel> eventGame, float elapsedTime,
                           float elapsedTimeEvent, bool force)>;
    using OnPremiumUpdatedFromServerCallback = std::function<void(std::shared_ptr<PremiumInventory>)>;
    using OnBlueprintsUpdatedFromServerCallback = std::function<void(const BlueprintMap&)>;
    using OnOutOfSyncCallback = std::function<void(bool trackException)>;

    /// The host must outlive the manager, and is not called from here.
    explicit MetaManager(StorageHost& host) : host(host) {}

    /// Rises whenever what depends on the record must be rebuilt.
    int MetaVersion = 0;

    void SetOnGameUpdatedFromServerCallback(OnGameUpdatedFromServerCallback callback);
    void SetOnPremiumUpdatedFromServerCallback(OnPremiumUpdatedFromServerCallback callback);
    void SetOnBlueprintsUpdatedFromServerCallback(OnBlueprintsUpdatedFromServerCallback callback);
    void SetOnOutOfSyncCallback(OnOutOfSyncCallback callback);

    /// Starts a refresh. No frame may run on the storage once the manager is gone.
    void SetStorage(BaseStorage& newStorage);
    /// Drops the record and the answers still on their way; the next server save replaces the local workshops.
    void NewUser();
    void Update(float elapsed);
    void RemoveError() { metaError = QString(); }
    /// While calls are blocked, every operation succeeds without a request and every answer is dropped.
    void SetBlockCalls(bool block) { blockCalls = block; }

    // Each is false, or none, without a manager.
    static bool IsInitialized();
    static bool IsGuest();
    static bool IsStorageReady() { return Instance && Instance->storage; }
    static bool TransactionInProgress() { return Instance && Instance->blockCalls; }
    static bool HasError() { return !CurrentError().isEmpty(); }
    static QString CurrentError() { return Instance ? Instance->metaError : QString(); }
    /// The last refresh brought a server save.
    static bool ReceivedServerSave() { return Instance && Instance->receivedServerSave; }
    /// The key of the friendship with that user, the same from both sides; none for the own id.
    static QString FriendToFriendsId(const QString& friendId);

    bool BlockCalls() const { return blockCalls; }
    bool RefreshInProgress() const { return runningRefresh != nullptr; }

    // None, 0 or -1 without a record or without that part of it.
    std::shared_ptr<MetaData> CurrentMetaData() const;
    std::shared_ptr<wrenfall::Options> Options() const;
    /// A sale removes its entry at once, so do not sell while walking the map.
    std::shared_ptr<const BlueprintMap> GetBlueprints() const;
    /// Counts the unlocked ones.
    int GetBlueprintsCount() const;
    /// The first blueprint of that product that is still locked.
    std::shared_ptr<BlueprintTemplate> GetAutoUnlockBlueprint(const QString& name) const;
    std::optional<BoosterPackMap> GetCurrentBoosterPacks() const;
    std::shared_ptr<Dictionary<FriendData>> GetFriends() const;
    /// Since the server last sent the friends: their days' timers count from then, even where later answers that
    /// leave the friends out keep them.
    double SecondsSinceFriendsArrived() const;
    std::shared_ptr<const PlatformData> GetPlatformData() const;
    std::shared_ptr<EventData> GetActiveEvent() const;
    QString GetEventVersion() const;
    QString GetMinVersion() const;
    int GetCoreLevel() const;
    int GetCorePoints() const;
    int GetCoreRewardIndex() const;
    std::shared_ptr<const RewardScale> GetCoreRewards() const;
    int GetEventLevel() const;
    int GetEventPoints() const;
    int GetEventRewardIndex() const;
    std::shared_ptr<const RewardScale> GetEventRewards() const;

    qint64 GetAlltimeLore() const;
    qint64 GetCurrentLore() const;
    int GetPointsToLore() const;
    /// What a premium conversion adds to the rate.
    int GetBonusLore() const;
    int GetPointsToLoreWithPremium() const { return GetPointsToLore() + GetBonusLore(); }
    qint64 PotentialPointsToLoreWithoutBonus() const;
    qint64 GetPotentialPointsToLore() const;
    qint64 GetNeededLoreForNextHigherConversion() const;

    // For a guest these succeed at once and change nothing.
    /// Asked for during another refresh, it shares that one's outcome.
    void Refresh(OnServerAnswerCallback answer = {});
    void RerollResetGame(const QString& gameType, int minRewardIndex, OnServerAnswerCallback answer);
    void RollResetGame(const QString& gameType, int minRewardIndex, OnServerAnswerCallback answer);
    void ResetGame(const QString& gameType, bool skipReset, bool bonusVideo, bool bonusGems,
                   OnServerAnswerCallback answer);
    void ResetMeta(OnServerAnswerCallback answer, bool premium, bool noReset);
    void SellBlueprints(const QStringList& blueprintIds, int loreReward, OnServerAnswerCallback answer);
    void SplitBlueprint(const QString& blueprintId, const QString& productName, OnServerAnswerCallback answer);
    void MergeBlueprints(const QString& blueprintId1, const QString& blueprintId2, double newRevenue,
                         OnServerAnswerCallback answer);
    void OpenBoosterPackReward(const QString& boosterId, int index, bool payWithGems, const QString& promotion,
                               OnServerAnswerCallback answer);
    void DiscardBoosterPack(const QString& boosterId, OnServerAnswerCallback answer);
    void ExecuteHardReset(OnServerAnswerCallback answer);
    void ManageFriend(const QString& action, const QString& friendsId, const QString& selectedReward,
                      OnServerAnswerCallback answer);
    void ClaimEventReward(bool vip, OnServerAnswerCallback answer);

    // These take effect at once; a refusal by the server undoes them and reports the game as out of sync.
    void UpgradeBlueprint(const QString& blueprintId, int count, int lorePrice);
    /// Does nothing for a blueprint that is no longer one of the record's.
    void UpgradeBlueprint(const BlueprintTemplate& blueprint, int count, int lorePrice);
    void SellBlueprint(const QString& blueprintId, int loreReward);
    void UseItem(const QString& gameType, const QString& itemName, int count, int price);

    // These also run for a guest.
    /// Changed options that stay on the device are saved without an answer.
    void SaveOptions(OnServerAnswerCallback answer = {});
    void Register(const QString& platformName, const QString& deviceId, const QString& userName,
                  OnServerAnswerCallback answer);
    /// Answers with the identity, or else the error.
    void GenericServerAuth(const QString& authMethod, const QString& playerId, const QString& token,
                           const QString& identityId, std::function<void(const QString& result, bool success)> answer);

    /// Offers workshops in place of the local ones. True on failure.
    bool ReplaceCoreGame(std::shared_ptr<GameModel> coreGame, std::shared_ptr<GameModel> eventGame, float elapsedTime,
                         float elapsedTimeEvent, bool force);

private:
    /// True when the operation ends here, answered with success.
    bool HandleGuest(const OnServerAnswerCallback& answer) const;
    /// Makes the running workshops the storage's current ones, so that a request carries them.
    void PreStore() const;
    std::shared_ptr<GameModel> ModelOf(const QString& gameType) const;
    std::shared_ptr<GameMeta> CoreMeta() const;
    std::shared_ptr<GameMeta> EventMeta() const;
    bool IsRefreshDue() const;

    OnMetaDoneCallback BlockingRoute(OnServerAnswerCallback answer);
    OnMetaDoneCallback NonBlockingRoute();
    /// True for a record without an error.
    bool OnRefreshDone(const std::shared_ptr<MetaData>& result, const QString& error, bool isRefresh = false);
    /// True when a record that came with the failure is still to be adopted.
    bool HandleFailure(const QString& error, bool hasRecord, bool mayRefresh);
    void Adopt(const std::shared_ptr<MetaData>& record);
    /// Takes the workshops out of the record and offers them. False when they were refused.
    bool TakeServerGame(MetaData& record);

    StorageHost& host;
    BaseStorage* storage = nullptr;
    OnGameUpdatedFromServerCallback onGameUpdatedFromServer;
    OnPremiumUpdatedFromServerCallback onPremiumUpdatedFromServer;
    OnBlueprintsUpdatedFromServerCallback onBlueprintsUpdatedFromServer;
    OnOutOfSyncCallback onOutOfSync;

    /// Who waits for the refresh under way; none while there is no such refresh.
    std::shared_ptr<std::vector<OnServerAnswerCallback>> runningRefresh;
    /// Frame time since the last answer, in seconds.
    float elapsedSinceRefresh = 0;
    QString metaError;
    /// Counts the users, so that an answer meant for an earlier one is known.
    int userNumber = 0;
    bool blockCalls = false;
    bool forceOverride = false;
    bool receivedServerSave = false;
    double friendsArrivedAt = 0;
};

} // namespace wrenfall
