/*
 * Passes the hub's requests on to the managers that carry them out, and keeps only the rewarded
 * videos itself. An offer registers, StartRewardedVideo stores its id in the preferences and shows
 * the ad, and OnAfterVideo finds the offer again by that id. The reward is then confirmed at once,
 * or later through ConfirmVideoReward if the offer asks to wait. The list does not own its offers,
 * which unregister when they are destroyed.
 */
#include "shell/DataManager.h"

#include "engine/Log.h"
#include "engine/io/Preferences.h"
#include "hub/KynManager.h"
#include "hub/PlatformManager.h"
#include "meta/MetaManager.h"
#include "model/records/TransactionDefinition.h"
#include "save/BaseStorage.h"
#include "screens/meta/MetaContext.h"
#include "shell/DrelMain.h"
#include "shell/Ingame.h"
#include "shell/VideoReward.h"
#include "shop/PremiumManager.h"
#include "ui/popups/GenericPopupContext.h"

#include <QScopedValueRollback>

namespace wrenfall {
namespace {

void ShowTransactionInProgress(bool inProgress)
{
    // An answer may arrive while no in-game root exists, and then there is no display to update.
    if (Ingame::Instance)
        Ingame::Instance->MetaContext->SetTransactionInProgress(inProgress);
}

} // namespace

VideoReward::~VideoReward()
{
    // An offer may outlive the manager.
    if (DataManager::Instance)
        DataManager::Instance->UnregisterVideoReward(*this);
}

void DataManager::ExecuteTransaction(const QString& transactionId, bool buy, bool consume, int amount,
                                     std::function<void(bool succeeded)> done)
{
    Log::Info(Format(u"MarlMain::ExecuteTransaction id: {0}, buy: {1}, consume: {2}, amount: {3}", transactionId, buy,
                     consume, amount));
    ShowTransactionInProgress(true);
    PremiumManager::Instance->ConsumePremiumCurrency(transactionId, [done = std::move(done)](const QString& error) {
        // Cleared before `done` runs, so that a transaction started from there keeps its own
        // progress display.
        ShowTransactionInProgress(false);
        if (done)
            done(error.isEmpty());
    });
}

bool DataManager::ContainsTransactionDefinition(const QString& name) const
{
    return PremiumManager::ContainsProduct(name);
}

TransactionDefinition DataManager::GetTransactionDefinition(const QString& name) const
{
    return TransactionDefinition::MakeFromProductName(name, PremiumManager::Inventory());
}

bool DataManager::ReadyForSave() const { return DrelMain::Instance->IsGameRunning(); }

void DataManager::SyncLocalSave()
{
    // While suspended, a save stays local even though a remote one is asked for. The earlier value
    // returns on leaving, so a game that was already paused stays so.
    const QScopedValueRollback suspended(DrelMain::Instance->IsSuspended, true);
    DrelMain::Instance->Save(true);
}

void DataManager::SaveToCloud(std::function<void(bool, bool)> done)
{
    DrelMain::Instance->Saves.SaveWithOutcome(
        true, [done = std::move(done)](SaveCycle::Outcome outcome) { Answer(done, outcome.Local, outcome.Cloud); });
}

void DataManager::GenericAuth(const QString& authMethod, const QString& playerId, const QString& identityId,
                              const QString& token, std::function<void(const QString&, bool)> callback)
{
    MetaManager::Instance->GenericServerAuth(authMethod, playerId, token, identityId, std::move(callback));
}

bool DataManager::HadPromo(const QString& promo) const { return Preferences::Instance->HasKey(promo); }

void DataManager::ConsumePromo(const QString& promo, const QString& id2)
{
    // HadPromo must be asked with the same key: after consuming "a" with the second id "b", it is
    // true for "b" and unchanged for "a".
    const QString& key = id2.isEmpty() ? promo : id2;
    KynManager::Instance->TrackEngagementEvent(EngagementTrackingTypes::promo_consumed, {key});
    // Only the key's presence counts, as HadPromo does not read the value.
    Preferences::Instance->SetString(key, u"true"_s);
}

void DataManager::RegisterVideoReward(VideoReward& reward)
{
    // Leaves one offer per id, so the search in OnAfterVideo has a single match.
    std::erase_if(videoRewards, [&](const VideoReward* other) { return other->RewardId() == reward.RewardId(); });
    videoRewards.push_back(&reward);
}

bool DataManager::StartRewardedVideo(const VideoReward& reward)
{
    if (!PlatformManager::Instance->IsAdAvailableForPlacement(reward.Placement()))
        return false;
    videoInProgress = true;
    Preferences::Instance->SetString(STARTED_VIDEO_KEY, reward.RewardId()); // first, since a failure may answer at once
    PlatformManager::Instance->ShowAd(reward.RewardId(), reward.Placement(),
                                      [this](bool success) { OnAfterVideo(success); });
    return true;
}

void DataManager::OnAfterVideo(bool success)
{
    videoInProgress = false;
    // Looked up by id and not held by the callback, since the offer may be destroyed or replaced
    // while the video runs.
    const auto found =
        std::ranges::find(videoRewards, Preferences::Instance->GetString(STARTED_VIDEO_KEY), &VideoReward::RewardId);
    if (found == videoRewards.end())
        return;
    VideoReward& reward = **found;
    reward.OnAfterVideo(success);
    // An offer that waits keeps the stored id until it is confirmed.
    if (!reward.WaitForConfirmation())
        ConfirmVideoReward(success, reward);
}

void DataManager::ConfirmVideoReward(bool success, const VideoReward& reward)
{
    Preferences::Instance->DeleteKey(STARTED_VIDEO_KEY);
    // A success without a transaction id ends here with the stored id removed. A failure is shown
    // only while the game is running.
    if (success && !reward.TransactionId().isEmpty())
        ExecuteTransaction(reward.TransactionId(), false, true, 1);
    else if (!success && ReadyForSave())
        GenericPopupContext::Open(DrelMain::Instance->PopupManager, u"ErrorHeader"_s, u"AdFailedMessage"_s);
}

} // namespace wrenfall
