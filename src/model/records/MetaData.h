#pragma once

#include "model/records/BlueprintTemplate.h"
#include "model/records/BoosterPackTemplate.h"
#include "model/records/EventData.h"
#include "model/records/FriendData.h"
#include "model/records/Options.h"
#include "model/records/SaveWrapper.h"

#include <map>

namespace wrenfall {

class GameModel;
struct PremiumInventory;

/// The level-up scale: each reward type by the index at which its segment ends.
struct RewardScale : std::map<int, QString> {
    using map::map;
};

/// The server's view of one workshop.
struct GameMeta {
    int Level = 1;
    int Points = 0;
    /// The rolled level-up reward that the server still holds, or -1. The workshop stands still while there is one.
    int RewardIndex = -1;
    RewardScale Rewards;

    JSON_FIELDS(FIELD(Level), FIELD(Points), FIELD(RewardIndex), FIELD(Rewards))
};

/// The server's record of the player's identity.
struct PlatformData {
    QString Platform;
    QString UserId;
    /// A credential: never log it.
    QString AuthToken;
    QString DevicePushToken;
    QString IdentId;

    JSON_FIELDS(FIELD(Platform), FIELD(UserId), FIELD(AuthToken), FIELD(DevicePushToken), FIELD(IdentId))
};

/// One player's state beyond the workshops, as the server sends it. An answer may leave out any part that can be
/// absent.
struct MetaData {
    std::optional<BoosterPackMap> BoosterPacks;
    std::optional<BlueprintMap> Blueprints;
    /// By friends id.
    std::optional<Dictionary<FriendData>> Friends;
    std::shared_ptr<wrenfall::Options> Options;
    std::optional<PlatformData> Platform;

    // Only in answers: handed on and removed before the record is stored. The workshops come out of `SavegameData`.
    std::shared_ptr<wrenfall::PremiumInventory> PremiumInventory;
    std::shared_ptr<GameModel> CoreGame;
    std::shared_ptr<GameModel> EventGame;

    std::shared_ptr<EventData> ActiveEventData;
    std::optional<GameMeta> CoreGameMeta;
    std::optional<GameMeta> EventGameMeta;
    std::optional<SaveWrapper> SavegameData;

    /// The lowest client versions that may play, and that may join the event.
    QString MinVersion;
    QString EventVersion;
    QString EventBundleInfo;
    bool ShowSyncError = false;

    /// Without the premium bonus.
    int PointsToLore = 0;
    qint64 AlltimeLore = 0;
    qint64 CurrentLore = 0;

    /// Counts the event's times and the packs' times down.
    void UpdateTimer(double elapsed);
    /// Packs that ran out in `UpdateTimer`, which the version of the meta data does not count.
    int ExpiredPacks = 0;

    /// The announced, running or reviewed event, or none.
    std::shared_ptr<EventData> GetActiveEvent() const;
    std::optional<BoosterPackMap> GetCurrentBoosterPacks() const;
    /// The current pack with this type id, else the first with this token, else none. Understands "ActiveEventToken".
    std::shared_ptr<BoosterPackTemplate> GetBoosterPackForItem(const QString& itemName) const;
};

Json ToJson(const RewardScale& scale);
void ReadJson(const Json& json, RewardScale& scale);
Json ToJson(const MetaData& meta);
void ReadJson(const Json& json, MetaData& meta);

} // namespace wrenfall
