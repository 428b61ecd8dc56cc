// The meta manager's server operations.
#include "analytics/Tracking.h"
#include "config/Constants.h"
#include "engine/Log.h"
#include "host/StorageHost.h"
#include "meta/MetaManager.h"
#include "model/GameTypes.h"
#include "save/BaseStorage.h"

namespace wrenfall {

// Goes on to storage only when HandleGuest returns false; a true result ends the call here.
// HandleGuest sees the callback first, while it is still whole, and it is moved into the route
// only afterwards. Unlike RollResetGame, this neither saves first nor passes a model.
void MetaManager::RerollResetGame(const QString& gameType, int minRewardIndex, OnServerAnswerCallback answer)
{
    if (!HandleGuest(answer))
        storage->RerollResetGame(gameType, minRewardIndex, BlockingRoute(std::move(answer)));
}

void MetaManager::RollResetGame(const QString& gameType, int minRewardIndex, OnServerAnswerCallback answer)
{
    if (HandleGuest(answer))
        return;
    // Comes after the guest check, so a call that HandleGuest ends saves nothing, and before the
    // roll, so the save is requested ahead of the operation that works on the same model.
    PreStore();
    storage->RollResetGame(ModelOf(gameType), gameType, minRewardIndex, BlockingRoute(std::move(answer)));
}

// Follows the same order as RollResetGame: guest check, save, then the request with the model that
// belongs to gameType. The three flags are passed on unchanged.
void MetaManager::ResetGame(const QString& gameType, bool skipReset, bool bonusVideo, bool bonusGems,
                            OnServerAnswerCallback answer)
{
    if (HandleGuest(answer))
        return;
    PreStore();
    storage->ResetGame(ModelOf(gameType), gameType, skipReset, bonusVideo, bonusGems, BlockingRoute(std::move(answer)));
}

// Works on the core model whatever is being played, and does not call PreStore first.
void MetaManager::ResetMeta(OnServerAnswerCallback answer, bool premium, bool noReset)
{
    if (!HandleGuest(answer))
        storage->ResetMeta(host.CoreModel(), premium, noReset, BlockingRoute(std::move(answer)));
}

void MetaManager::SellBlueprints(const QStringList& blueprintIds, int loreReward, OnServerAnswerCallback answer)
{
    if (!HandleGuest(answer))
        storage->SellBlueprints(blueprintIds, loreReward, BlockingRoute(std::move(answer)));
}

void MetaManager::SplitBlueprint(const QString& blueprintId, const QString& productName, OnServerAnswerCallback answer)
{
    if (!HandleGuest(answer))
        storage->SplitBlueprint(blueprintId, productName, BlockingRoute(std::move(answer)));
}

void MetaManager::MergeBlueprints(const QString& blueprintId1, const QString& blueprintId2, double newRevenue,
                                  OnServerAnswerCallback answer)
{
    if (!HandleGuest(answer))
        storage->MergeBlueprints(blueprintId1, blueprintId2, newRevenue, BlockingRoute(std::move(answer)));
}

void MetaManager::OpenBoosterPackReward(const QString& boosterId, int index, bool payWithGems, const QString& promotion,
                                        OnServerAnswerCallback answer)
{
    if (!HandleGuest(answer))
        storage->OpenBoosterPackReward(boosterId, index, payWithGems, promotion, BlockingRoute(std::move(answer)));
}

void MetaManager::DiscardBoosterPack(const QString& boosterId, OnServerAnswerCallback answer)
{
    if (!HandleGuest(answer))
        storage->DiscardBoosterPack(boosterId, BlockingRoute(std::move(answer)));
}

// Has two separate steps. The local wipe must test storage itself, because it runs before
// HandleGuest has had its say, and it is skipped while blockCalls is set. The server request then
// follows the usual guest check.
void MetaManager::ExecuteHardReset(OnServerAnswerCallback answer)
{
    // A guest's progress lies only on the device, and goes all the same.
    if (storage && storage->IsGuest() && !blockCalls)
        storage->LocalStorage.ClearLocalData();
    if (!HandleGuest(answer))
        storage->ExecuteHardReset(BlockingRoute(std::move(answer)));
}

void MetaManager::ManageFriend(const QString& action, const QString& friendsId, const QString& selectedReward,
                               OnServerAnswerCallback answer)
{
    if (HandleGuest(answer))
        return;
    // Options() is null while there is no record, so a default-constructed Options supplies the
    // portrait then. The namespace prefix is needed because the method of the same name hides the
    // type inside this class.
    const int portrait = Options() ? Options()->Portrait() : wrenfall::Options().Portrait();
    // Three fields joined by semicolons, the portrait padded to at least two digits: 7 is sent as
    // 07, and 12 stays 12.
    const QString userData =
        Format(u"{0};{1};{2}", host.DeviceId(), host.UsernameForFriends(), QString::asprintf("%.2d", portrait));
    storage->ManageFriend(action, friendsId, selectedReward, userData, BlockingRoute(std::move(answer)));
}

void MetaManager::ClaimEventReward(bool vip, OnServerAnswerCallback answer)
{
    if (!HandleGuest(answer))
        storage->ClaimEventReward(vip, BlockingRoute(std::move(answer)));
}

// Takes no callback, so HandleGuest gets an empty one and the result goes through
// NonBlockingRoute.
void MetaManager::UpgradeBlueprint(const QString& blueprintId, int count, int lorePrice)
{
    if (!HandleGuest({}))
        storage->UpgradeBlueprint(blueprintId, count, lorePrice, NonBlockingRoute());
}

// Finds the id by address, not by content: a copy of an owned blueprint matches nothing, and the
// call then ends without a request.
void MetaManager::UpgradeBlueprint(const BlueprintTemplate& blueprint, int count, int lorePrice)
{
    // This local pointer keeps the record alive for the whole loop, including the id that is
    // passed on by reference.
    const auto blueprints = GetBlueprints();
    if (!blueprints)
        return;
    for (const auto& [id, owned] : *blueprints) {
        if (owned.get() == &blueprint)
            return UpgradeBlueprint(id, count, lorePrice);
    }
}

void MetaManager::SellBlueprint(const QString& blueprintId, int loreReward)
{
    if (!HandleGuest({}))
        storage->SellBlueprint(blueprintId, loreReward, NonBlockingRoute());
}

void MetaManager::UseItem(const QString& gameType, const QString& itemName, int count, int price)
{
    // Saves before the guest check, the reverse of RollResetGame, so the save is requested even
    // when HandleGuest then ends the call. PreStore copes with a null storage by itself.
    PreStore();
    if (HandleGuest({}))
        return;
    // ModelOf can return null, for instance when no event model is set. The item is then not used,
    // and the error is tracked with the game type.
    if (auto game = ModelOf(gameType))
        storage->UseItem(itemName, gameType, std::move(game), count, price, NonBlockingRoute());
    else
        Tracking::Manager().TrackException(u"UseItem error no model set "_s + gameType, false);
}

// Does not ask HandleGuest, so options take this path for guests too.
void MetaManager::SaveOptions(OnServerAnswerCallback answer)
{
    const auto options = host.PlayerOptions();
    // Having nothing to save counts as success, and so does having no storage or no options.
    if (!storage || !options || !options->ChangedSinceSave)
        return Answer(answer, true);
    Log::Info(Format(u"SaveOptions remote: {0}", options->ChangedSinceSaveRemote));
    storage->SaveOptions(options, options->ChangedSinceSaveRemote, BlockingRoute(std::move(answer)));
    // Both flags must stay set until SaveOptions has been given the remote one; cleared earlier,
    // it would be passed as false.
    options->ChangedSinceSave = options->ChangedSinceSaveRemote = false;
}

// Needs only a storage, not a signed-in player, so it tests for that directly instead of asking
// HandleGuest.
void MetaManager::Register(const QString& platformName, const QString& deviceId, const QString& userName,
                           OnServerAnswerCallback answer)
{
    if (!storage)
        return Answer(answer, false);
    Constants& constants = *Constants::Instance;
    // Until the constants are ready, the bucket is the literal Default, so registering need not
    // wait for them.
    const QString userBucket = constants.Ready ? constants.GetRemoteString(u"UserBucket"_s, true, true) : u"Default"_s;
    forceOverride = false;
    PreStore();
    storage->Register(platformName, deviceId, userName, userBucket, host.CoreModel(), BlockingRoute(std::move(answer)));
}

void MetaManager::GenericServerAuth(const QString& authMethod, const QString& playerId, const QString& token,
                                    const QString& identityId,
                                    std::function<void(const QString& result, bool success)> answer)
{
    if (!storage)
        return Answer(answer, u"no storage"_s, false);
    storage->GenericServerAuth(authMethod, playerId, token, identityId,
                               [answer = std::move(answer)](const QString& identity, const QString& error) {
                                   // The single result string holds the identity, or the error
                                   // text when the identity is null. Success depends on the error
                                   // alone: it is true exactly when that is empty.
                                   Answer(answer, identity.isNull() ? error : identity, error.isEmpty());
                               });
}

// Saves the core and event models together, whichever game the caller is about. Does nothing
// without a storage.
void MetaManager::PreStore() const
{
    if (storage)
        storage->Save(host.CoreModel(), host.EventModel(), {}, true, false);
}

// Every type other than CORE_GAME yields the event model, an unknown name included. The result may
// be null.
std::shared_ptr<GameModel> MetaManager::ModelOf(const QString& gameType) const
{
    return gameType == CORE_GAME ? host.CoreModel() : host.EventModel();
}

} // namespace wrenfall
