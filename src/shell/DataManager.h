#pragma once

#include "engine/Singleton.h"
#include "engine/Text.h"

#include <functional>
#include <vector>

namespace wrenfall {

class VideoReward;
struct TransactionDefinition;

/// What the hub's screens may ask of the game: purchases, promotions, rewarded videos and saves.
class DataManager : public Singleton<DataManager> {
public:
    static inline const QString ACTIVE_EVENT_ANNOUNCEMENT_TOKEN = u"NOT_IMPLEMENTED_YET"_s;
    /// The preference that holds the reward id of the video being shown.
    static inline const QString STARTED_VIDEO_KEY = u"StartedVideo"_s;

    /// Buys the premium product of that name. The other arguments only reach the log; `done` hears whether the
    /// spend went through.
    void ExecuteTransaction(const QString& transactionId, bool buy, bool consume, int amount,
                            std::function<void(bool succeeded)> done = {});
    bool ContainsTransactionDefinition(const QString& name) const;
    TransactionDefinition GetTransactionDefinition(const QString& name) const;

    bool ReadyForSave() const;
    /// Writes the save file within the call, and sends nothing.
    void SyncLocalSave();
    void SaveToCloud(std::function<void(bool localSuccess, bool cloudSuccess)> done);
    void GenericAuth(const QString& authMethod, const QString& playerId, const QString& identityId,
                     const QString& token, std::function<void(const QString& result, bool success)> callback);

    bool HadPromo(const QString& promo) const;
    /// Remembers and reports `id2`, or `promo` when that is empty.
    void ConsumePromo(const QString& promo, const QString& id2 = {});

    /// This game announces no events, and keeps no items, through the hub.
    QString GetActiveEventAnnouncementToken() const { return {}; }
    int GetItemAmount(const QString& /*item*/) const { return 0; }

    /// Takes the place of an offer with the same id.
    void RegisterVideoReward(VideoReward& reward);
    void UnregisterVideoReward(const VideoReward& reward) { std::erase(videoRewards, &reward); }
    /// False when there is no video for the offer's placement.
    bool StartRewardedVideo(const VideoReward& reward);
    void ConfirmVideoReward(bool success, const VideoReward& reward);
    bool VideoInProgress() const { return videoInProgress; }

private:
    void OnAfterVideo(bool success);

    std::vector<VideoReward*> videoRewards;
    bool videoInProgress = false;
};

} // namespace wrenfall
