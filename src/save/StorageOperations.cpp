// The storage's server operations: each names its row of server/ServerOperations.h and how its answer is read.
#include "config/Constants.h"
#include "config/Settings.h"
#include "engine/Log.h"
#include "engine/data/Json.h"
#include "engine/data/Packing.h"
#include "engine/data/SerializationHelper.h"
#include "host/StorageHost.h"
#include "model/GameTypes.h"
#include "model/records/MetaData.h"
#include "model/records/Options.h"
#include "model/records/PremiumInventory.h"
#include "save/BaseStorage.h"
#include "save/server/QueuedCalls.h"

#include <QElapsedTimer>

namespace wrenfall {

using namespace ServerOperations;

namespace {

// The inventory inside the meta record gets the effects too; it may be none.
void KeepQueuedEffects(const RemoteStorage& remote, const ServerAnswer& answer, MetaData& meta)
{
    remote.KeepQueuedEffects(answer, &meta, meta.PremiumInventory.get());
}

void KeepQueuedEffects(const RemoteStorage& remote, const ServerAnswer& answer, PremiumInventory& inventory)
{
    remote.KeepQueuedEffects(answer, nullptr, &inventory);
}

/// An answer that is no record becomes the error.
template <class Record>
auto AsRecord(const RemoteStorage& remote, auto deserialize, OnDoneCallback<std::shared_ptr<Record>> done)
{
    // The handler refers to remote and runs after this function has returned, so remote must
    // outlive it.
    return [&remote, deserialize, done = std::move(done)](const ServerAnswer& answer) {
        const std::shared_ptr<Record> record = answer.HasContent() ? deserialize(answer.Body) : nullptr;
        // The record has to regain what queued calls have changed before the callback sees it, or
        // those changes would seem undone.
        if (record)
            KeepQueuedEffects(remote, answer, *record);
        // Three outcomes: a record, along with the answer's own error; content that does not read
        // as a record, where the text itself becomes the error, without its tokens; no content,
        // where the answer's error is passed on.
        Answer(done, record, answer.HasContent() && !record ? remote.WithoutTokens(answer.Body) : answer.Error);
    };
}

} // namespace

// A guest's options go only to the file. With ForceRemoteSave a user's go only to the server;
// otherwise they go to the file, and to the server too if doRemoteSave is set. The callback
// belongs to the server call, so without one it is never called.
void BaseStorage::SaveOptions(std::shared_ptr<Options> options, bool doRemoteSave, OnMetaDoneCallback done)
{
    if (!ForceRemoteSave || IsGuest())
        LocalStorage.DoSaveOptions(options);
    if (!IsGuest() && (doRemoteSave || ForceRemoteSave))
        Start(ServerCall(SAVE_OPTIONS, ToJsonText(options)), AsMeta(std::move(done)));
}

void BaseStorage::ExecuteHardReset(OnMetaDoneCallback done)
{
    // The files and the user are deleted only once the answer reads as a record, so a failed reset
    // leaves both in place. The callback comes after both steps.
    const auto forgetIfConfirmed = [this, done](std::shared_ptr<wrenfall::MetaData> record, const QString& error) {
        if (record) {
            LocalStorage.ClearLocalData();
            host.DeleteUser();
        }
        Answer(done, std::move(record), error);
    };
    Start(ServerCall(HARD_RESET), AsMeta(forgetIfConfirmed));
}

void BaseStorage::Register(const QString& platformName, const QString& deviceId, const QString& userName,
                           const QString& userBucket, std::shared_ptr<GameModel> coreGame, OnMetaDoneCallback done)
{
    // Set before the routine starts, as DoRegister packs whatever this field holds once the queue
    // is empty.
    CurrentStoreObject = std::move(coreGame);
    routines.Start(DoRegister(ServerCall(REGISTER, platformName, userBucket, userName, deviceId), std::move(done)));
}

Routine BaseStorage::DoRegister(ServerCall call, OnMetaDoneCallback done)
{
    // The workshop is wrapped after the queued calls are settled, so the save that is sent is no
    // older than their outcome.
    co_await RemoteStorage.WaitForNonBlockingCalls();
    // Started after the wait above, so the logged milliseconds cover the packing and the call but
    // not that wait.
    QElapsedTimer stopwatch;
    stopwatch.start();
    const Wrapped wrapped = co_await Wrap(CurrentStoreObject, nullptr);
    if (!wrapped.Error.isNull())
        co_return Answer(done, nullptr, wrapped.Error);

    Log::Info(u"Start registration, user id: "_s + UserId());
    call = call.WithSave(wrapped.Json);
    const ServerAnswer answer = co_await RemoteStorage.Perform(call);
    if (answer.HasContent())
        Log::Info(Format(u"Registration complete: {0}", stopwatch.elapsed()));
    AsMeta(std::move(done))(answer);
}

void BaseStorage::GameCenterAuth(const QString& gameCenterId, const QString& identityId, const QString& authJson,
                                 OnTextDoneCallback done)
{
    const auto unpack = [done](const ServerAnswer& answer) {
        QString result;
        QString error = answer.Error;
        // An Error from unpacking reaches the callback as text with a null result, and does not
        // leave the handler as an exception.
        try {
            if (answer.HasContent())
                result = SerializationHelper::UnpackIfQuoted(answer.Body);
        } catch (const Error& failure) {
            error = failure.Message();
        }
        Answer(done, result, error);
    };
    Start(ServerCall(GAME_CENTER_AUTH, gameCenterId, identityId, PackText(authJson)), unpack);
}

void BaseStorage::GoogleServerAuth(const QString& authCode, const QString& idToken, const QString& identityId,
                                   OnTextDoneCallback done)
{
    Start(ServerCall(GOOGLE_SERVER_AUTH, authCode, idToken, GameSettings::Instance->SignInApplicationId, identityId),
          AsIdentity(u"DoGoogleServerAuth"_s, std::move(done)));
}

void BaseStorage::GenericServerAuth(const QString& authMethod, const QString& playerId, const QString& token,
                                    const QString& identityId, OnTextDoneCallback done)
{
    const Dictionary<QString> members{
        {u"authMethod"_s, authMethod},
        {u"playerId"_s, playerId},
        {u"identity"_s, identityId},
        {u"token"_s, token},
        {u"gameId"_s, Constants::Instance->GetRemoteString(u"GamePrefix"_s, false, true)}};
    Start(ServerCall(GENERIC_SERVER_AUTH, ToJsonText(members)), AsIdentity(u"DoGenericServerAuth"_s, std::move(done)));
}

void BaseStorage::RefreshPremium(OnInventoryDoneCallback done)
{
    Start(ServerCall(LOAD_PREMIUM), AsInventory(std::move(done)));
}

void BaseStorage::BuyPremiumProduct(const QString& productName, OnInventoryDoneCallback done)
{
    Start(ServerCall(PURCHASE, productName), AsInventory(std::move(done)));
}

void BaseStorage::RefreshMeta(OnMetaDoneCallback done) { Start(ServerCall(LOAD_META), AsMeta(std::move(done))); }

void BaseStorage::RerollResetGame(const QString& gameType, int minRewardIndex, OnMetaDoneCallback done)
{
    Start(ServerCall(REROLL, gameType, minRewardIndex), AsMeta(std::move(done)));
}

void BaseStorage::RollResetGame(std::shared_ptr<GameModel> game, const QString& gameType, int minRewardIndex,
                                OnMetaDoneCallback done)
{
    // Has to come first: WrapperOf wraps what the current field holds, not the argument.
    CurrentGame(gameType) = std::move(game);
    Start(ServerCall(ROLL, gameType, minRewardIndex).WithSave(WrapperOf(gameType)), AsMeta(std::move(done)));
}

void BaseStorage::ResetGame(std::shared_ptr<GameModel> game, const QString& gameType, bool skipReset, bool bonusVideo,
                            bool bonusGems, OnMetaDoneCallback done)
{
    CurrentGame(gameType) = std::move(game);
    // The first flag that is set wins: skipReset together with bonusGems sends Skip. The workshop
    // is not attached to this call, only kept as the current one.
    const char* bonus = skipReset ? "Skip" : bonusVideo ? "Video" : bonusGems ? "Gems" : "None";
    Start(ServerCall(RESET_GAME, gameType, bonus), AsMeta(std::move(done)));
}

void BaseStorage::ResetMeta(std::shared_ptr<GameModel> coreGame, bool premium, bool noReset, OnMetaDoneCallback done)
{
    CurrentStoreObject = std::move(coreGame);
    const char* type = premium ? "Premium" : noReset ? "NoReset" : "Default";
    Start(ServerCall(RESET_META, type).WithSave(WrapperOf(CORE_GAME)), AsMeta(std::move(done)));
}

// Unlike SellBlueprint, this applies nothing ahead of the answer: the new record comes with the
// callback.
void BaseStorage::SellBlueprints(const QStringList& blueprintIds, int loreReward, OnMetaDoneCallback done)
{
    Start(ServerCall(SELL_BLUEPRINTS, ToJsonText(blueprintIds), loreReward), AsMeta(std::move(done)));
}

void BaseStorage::SplitBlueprint(const QString& blueprintId, const QString& productName, OnMetaDoneCallback done)
{
    Start(ServerCall(SPLIT_BLUEPRINT, blueprintId, productName), AsMeta(std::move(done)));
}

void BaseStorage::MergeBlueprints(const QString& blueprintId1, const QString& blueprintId2, double newRevenue,
                                  OnMetaDoneCallback done)
{
    // Up to 15 significant digits and no trailing zeros: 1234567.5 stays as it is, and 1e20
    // becomes 1E+20.
    Start(ServerCall(MERGE_BLUEPRINTS, blueprintId1, blueprintId2, QString::number(newRevenue, 'G', 15)),
          AsMeta(std::move(done)));
}

void BaseStorage::OpenBoosterPackReward(const QString& boosterId, int index, bool payWithGems, const QString& promotion,
                                        OnMetaDoneCallback done)
{
    // A ready piece of the body with its own leading comma, so that having no promotion leaves no
    // stray comma. The promotion x becomes , Promotion: "x".
    const QString promotionMember = promotion.isEmpty() ? QString() : u", Promotion: "_s + ToJsonText(promotion);
    Start(ServerCall(OPEN_BOOSTER_PACK, boosterId, index, payWithGems, promotionMember), AsMeta(std::move(done)));
}

void BaseStorage::DiscardBoosterPack(const QString& boosterId, OnMetaDoneCallback done)
{
    Start(ServerCall(DISCARD_BOOSTER_PACK, boosterId), AsMeta(std::move(done)));
}

void BaseStorage::ManageFriend(const QString& action, const QString& friendsId, const QString& selectedReward,
                               const QString& userData, OnMetaDoneCallback done)
{
    Start(ServerCall(MANAGE_FRIEND, action, friendsId, selectedReward, userData), AsMeta(std::move(done)));
}

void BaseStorage::ClaimEventReward(bool vip, OnMetaDoneCallback done)
{
    Start(ServerCall(CLAIM_EVENT_REWARD, vip).WithSave(WrapperOf(CORE_GAME)), AsMeta(std::move(done)));
}

// Enqueue applies the change at once, ahead of the server. The callback tells of a refusal only;
// an acknowledged call is silent.
void BaseStorage::UpgradeBlueprint(const QString& blueprintId, int count, int lorePrice, OnMetaDoneCallback refused)
{
    Enqueue(QueuedCalls::UpgradeBlueprint(*this, host, blueprintId, count, lorePrice), AsMeta(std::move(refused)));
}

void BaseStorage::SellBlueprint(const QString& blueprintId, int loreReward, OnMetaDoneCallback refused)
{
    Enqueue(QueuedCalls::SellBlueprint(*this, blueprintId, loreReward), AsMeta(std::move(refused)));
}

void BaseStorage::BuyPremiumProductNonBlocking(const QString& productName, int count, int price,
                                               OnInventoryDoneCallback refused)
{
    // The refusal of this call is read as an inventory, that of the other queued calls as a meta
    // record.
    Enqueue(QueuedCalls::BuyPremiumProduct(*this, productName, count, price), AsInventory(std::move(refused)));
}

void BaseStorage::UseItem(const QString& itemName, const QString& gameType, std::shared_ptr<GameModel> game, int count,
                          int price, OnMetaDoneCallback refused)
{
    // Set first, as the wrapper below reads this field. That wrapper is called here and not handed
    // over as a function, so the save shows the workshop before Enqueue applies the item.
    CurrentGame(gameType) = game;
    Enqueue(QueuedCalls::UseItem(*this, {gameType, itemName, count, price, std::move(game), WrapperOf(gameType)()}),
            AsMeta(std::move(refused)));
}

// Returns a reference, so that callers can replace the workshop through it. Anything but CORE_GAME
// means the event workshop, an unknown type included.
std::shared_ptr<GameModel>& BaseStorage::CurrentGame(const QString& gameType)
{
    return gameType == CORE_GAME ? CurrentStoreObject : CurrentEventObject;
}

std::function<QString()> BaseStorage::WrapperOf(const QString& gameType)
{
    // Captures the storage and not the workshop, so each call wraps what is current at that time.
    // The other workshop is left out as null.
    return [this, isCore = gameType == CORE_GAME] {
        return isCore ? SyncWrap(CurrentStoreObject.get(), nullptr) : SyncWrap(nullptr, CurrentEventObject.get());
    };
}

void BaseStorage::Start(ServerCall call, AnswerHandler handler)
{
    // The handler runs only if the routine gets to its end; one that is stopped on its way answers
    // no one.
    routines.Start(Run(std::move(call), std::move(handler)));
}

// Both parameters are taken by value: they live in the routine's frame, where references would
// dangle once Start has returned.
Routine BaseStorage::Run(ServerCall call, AnswerHandler handler)
{
    const ServerAnswer answer = co_await RemoteStorage.Perform(call);
    handler(answer);
}

void BaseStorage::Enqueue(std::unique_ptr<NonBlockingQueueEntry> entry, AnswerHandler refused)
{
    // The refusal comes at once, before this method returns, and nothing is queued or sent. Its
    // error has no "Code" prefix, unlike a failure of the server.
    if (!entry->Apply())
        return refused({.Error = Format(u"{0} does not fit the current records", entry->Call().Operation().Name)});
    // The entry is null after the move below, so its handler has to be set here.
    entry->OnRefused = std::move(refused);
    routines.Start(RemoteStorage.DoExecuteNonBlockingCall(std::move(entry)));
}

BaseStorage::AnswerHandler BaseStorage::AsMeta(OnMetaDoneCallback done)
{
    // The bound this ties the handler to the storage, which must outlive it.
    return AsRecord(RemoteStorage, std::bind_front(&BaseStorage::DeserializeMeta, this), std::move(done));
}

BaseStorage::AnswerHandler BaseStorage::AsInventory(OnInventoryDoneCallback done)
{
    return AsRecord(RemoteStorage, std::bind_front(&BaseStorage::DeserializeInventory, this), std::move(done));
}

BaseStorage::AnswerHandler BaseStorage::AsIdentity(const QString& routineName, OnTextDoneCallback done)
{
    return [this, routineName, done = std::move(done)](const ServerAnswer& answer) {
        // The identity is null without content. The callback gets the body as it came, tokens
        // included; only the logged text has them removed.
        const QString identity = answer.HasContent() ? answer.Body : QString();
        Log::Info(
            Format(u"RemoteStorage::{0} received identity: {1}", routineName, RemoteStorage.WithoutTokens(identity)));
        Answer(done, identity, answer.Error);
    };
}

} // namespace wrenfall
