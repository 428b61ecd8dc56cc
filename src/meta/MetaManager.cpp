// When the record is refreshed, and how an answer is merged into it.
#include "meta/MetaManager.h"

#include "analytics/Tracking.h"
#include "config/Constants.h"
#include "engine/Log.h"
#include "engine/time/FrameLoop.h"
#include "host/StorageHost.h"
#include "save/BaseStorage.h"
#include "save/UnbiasedTime.h"

namespace wrenfall {
namespace {

constexpr float META_REFRESH_TIME = 1800;
/// While there is no event, the next one should be noticed soon.
constexpr float EVENT_SEARCH_TIME = 60;

bool IsSuccess(const std::shared_ptr<MetaData>& result, const QString& error) { return result && error.isEmpty(); }

/// Copied and not moved, since screens may still hold the current record.
void KeepMissingParts(MetaData& record, const MetaData& current)
{
    // Takes a pointer to a member and fills that part from the current record only where the
    // answer left it out.
    const auto keep = [&](auto part) {
        if (!(record.*part))
            record.*part = current.*part;
    };
    keep(&MetaData::BoosterPacks);
    keep(&MetaData::Options);
    keep(&MetaData::Platform);
    keep(&MetaData::ActiveEventData);
    keep(&MetaData::EventGameMeta);
    keep(&MetaData::CoreGameMeta);
    keep(&MetaData::Friends);
    // Whether the options came with the answer or were kept, they count as unchanged from here on.
    if (record.Options)
        record.Options->ChangedSinceSave = record.Options->ChangedSinceSaveRemote = false;
}

} // namespace

void MetaManager::SetOnGameUpdatedFromServerCallback(OnGameUpdatedFromServerCallback callback)
{
    onGameUpdatedFromServer = std::move(callback);
}

void MetaManager::SetOnPremiumUpdatedFromServerCallback(OnPremiumUpdatedFromServerCallback callback)
{
    onPremiumUpdatedFromServer = std::move(callback);
}

void MetaManager::SetOnBlueprintsUpdatedFromServerCallback(OnBlueprintsUpdatedFromServerCallback callback)
{
    onBlueprintsUpdatedFromServer = std::move(callback);
}

void MetaManager::SetOnOutOfSyncCallback(OnOutOfSyncCallback callback) { onOutOfSync = std::move(callback); }

void MetaManager::SetStorage(BaseStorage& newStorage)
{
    storage = &newStorage;
    Refresh();
}

void MetaManager::NewUser()
{
    if (storage)
        storage->SetMetaData(nullptr);
    // Calls already sent cannot be recalled, so their callbacks compare the user number they
    // captured with the raised one and drop the record. Clearing `runningRefresh` lets the new
    // user start a refresh of their own at once.
    receivedServerSave = false;
    forceOverride = true;
    runningRefresh = nullptr;
    ++userNumber;
}

void MetaManager::Update(float elapsed)
{
    // The refresh timer runs on the frame loop's own time, while the record's timers run on the
    // `elapsed` passed in.
    elapsedSinceRefresh += FrameLoop::Instance->DeltaTime();
    if (!RefreshInProgress() && IsRefreshDue())
        Refresh();
    if (const auto meta = CurrentMetaData())
        meta->UpdateTimer(elapsed);
}

bool MetaManager::IsRefreshDue() const
{
    if (!CurrentMetaData() || (storage->OutdatedMeta && storage->IsInternetReachable()))
        return true;
    const auto event = GetActiveEvent();
    // A running event, or one still under review, allows the long interval; otherwise the short
    // one applies.
    return elapsedSinceRefresh > (event && event->TimeToEndReview >= 0 ? META_REFRESH_TIME : EVENT_SEARCH_TIME);
}

void MetaManager::Refresh(OnServerAnswerCallback answer)
{
    RemoveError();
    if (HandleGuest(answer))
        return;
    // A second request while one is under way only joins the list of waiters.
    if (runningRefresh)
        return runningRefresh->push_back(std::move(answer));

    // The list is shared between the member and the callback. `OnRefreshDone` clears the member
    // before the waiters are called, so a waiter that asks for another refresh starts a new one
    // instead of growing the list being walked.
    const auto waiting = runningRefresh = std::make_shared<std::vector<OnServerAnswerCallback>>(1, std::move(answer));
    storage->RefreshMeta([this, waiting, user = userNumber](std::shared_ptr<MetaData> result, const QString& error) {
        // For an earlier user `OnRefreshDone` is not called at all, since it would clear a refresh
        // that now belongs to someone else; those waiters still hear false.
        const bool success = user == userNumber && OnRefreshDone(result, error, true);
        if (success)
            receivedServerSave = result->SavegameData.has_value();
        for (const OnServerAnswerCallback& waiter : *waiting)
            Answer(waiter, success);
    });
}

bool MetaManager::HandleGuest(const OnServerAnswerCallback& answer) const
{
    if (storage && !storage->IsGuest() && !blockCalls)
        return false;
    // The answer comes before the caller's own call returns, so callers must be ready for that.
    Answer(answer, true);
    return true;
}

OnMetaDoneCallback MetaManager::BlockingRoute(OnServerAnswerCallback answer)
{
    // The user is captured when the request is made, not when the answer comes. An answer for an
    // earlier user changes nothing but still reports failure, so nobody is left waiting.
    return
        [this, user = userNumber, answer = std::move(answer)](std::shared_ptr<MetaData> result, const QString& error) {
            const bool success = user == userNumber && OnRefreshDone(result, error);
            Answer(answer, success);
        };
}

OnMetaDoneCallback MetaManager::NonBlockingRoute()
{
    return [this, user = userNumber](std::shared_ptr<MetaData> result, const QString&) {
        if (user != userNumber)
            return;
        Answer(onOutOfSync, true);
        // Without a record the game cannot tell whether the server carried the calls out before the answer was
        // lost, and shows what it holds only once it has asked.
        if (result)
            OnRefreshDone(result, {});
        else
            Refresh();
    };
}

bool MetaManager::OnRefreshDone(const std::shared_ptr<MetaData>& result, const QString& error, bool isRefresh)
{
    // Has to be cleared before `HandleFailure`, whose own `Refresh` would otherwise just join the
    // finished one.
    runningRefresh = nullptr;
    elapsedSinceRefresh = 0;
    const bool success = IsSuccess(result, error);
    const bool isUsable =
        success || HandleFailure(error.isEmpty() ? u"Empty response"_s : error, result != nullptr, !isRefresh);
    if (isUsable && !blockCalls)
        Adopt(result);
    // Tells whether the answer was free of errors, not whether it was adopted: a failure that
    // brought a record may be adopted and still return false, and a success during blocked calls
    // is dropped and returns true.
    return success;
}

bool MetaManager::HandleFailure(const QString& error, bool hasRecord, bool mayRefresh)
{
    const bool isOffline = error.contains(u"Code 0");
    if (storage->IsConnectedProperly()) {
        Log::Error(u"Failed to refresh meta data "_s + error);
        if (!isOffline)
            Tracking::Manager().TrackException(error, false);
    }
    // An integrity violation is settled when the server's save arrives.
    if ((IsGuest() && !CurrentMetaData()) || isOffline || error.contains(u"Code 409"))
        return false;
    // Here the error is only stored, for `CurrentError` to show, and no out-of-sync report is
    // made. It lasts until the next `Refresh` removes it.
    if (Constants::Instance->GetRemoteBool(u"NoRedErrorScreen"_s, true, false) || !host.IsGameRunning()) {
        metaError = error;
        return false;
    }
    Answer(onOutOfSync, true);
    // A refresh that failed is tried again by the timer: asking at once would ask at the network's pace for as long
    // as the server answers rubbish.
    if (!hasRecord && mayRefresh)
        Refresh();
    return hasRecord;
}

void MetaManager::Adopt(const std::shared_ptr<MetaData>& record)
{
    const auto current = CurrentMetaData();
    // Must come before `KeepMissingParts`: afterwards `Friends` may be the old list, and its
    // arrival time would wrongly move forward.
    if (record->Friends && UnbiasedTime::Instance)
        friendsArrivedAt = UnbiasedTime::Instance->TimeInSeconds();
    if (current)
        KeepMissingParts(*record, *current);
    // Handled apart from the other parts because only blueprints that the server sent are
    // announced; kept ones are just carried over.
    if (record->Blueprints)
        Answer(onBlueprintsUpdatedFromServer, *record->Blueprints);
    else if (current)
        record->Blueprints = current->Blueprints;

    // When the workshops are refused, the record is not stored and the old one stays, though
    // `MetaVersion` still rises.
    if (TakeServerGame(*record)) {
        if (onPremiumUpdatedFromServer && record->PremiumInventory)
            onPremiumUpdatedFromServer(std::exchange(record->PremiumInventory, nullptr));
        storage->SetMetaData(record);
    }
    ++MetaVersion;
}

bool MetaManager::TakeServerGame(MetaData& record)
{
    // With no workshops in the answer there is nothing to refuse.
    if (!record.CoreGame && !record.EventGame)
        return true;
    const SaveWrapper times = record.SavegameData.value_or(SaveWrapper());
    // `ReplaceCoreGame` returns true on failure, hence the negation.
    return !ReplaceCoreGame(std::move(record.CoreGame), std::move(record.EventGame), times.SecondsSinceCoreStored(),
                            times.SecondsSinceEventStored(), forceOverride);
}

bool MetaManager::ReplaceCoreGame(std::shared_ptr<GameModel> coreGame, std::shared_ptr<GameModel> eventGame,
                                  float elapsedTime, float elapsedTimeEvent, bool force)
{
    // Cleared whatever the outcome, so the override set by `NewUser` serves a single offer.
    // `force` is a copy and keeps its value.
    forceOverride = false;
    // The callback returns true when it refuses. Without a callback the offer counts as no
    // failure.
    if (!onGameUpdatedFromServer
        || !onGameUpdatedFromServer(std::move(coreGame), std::move(eventGame), elapsedTime, elapsedTimeEvent, force))
        return false;
    metaError = u"Failed to update game from server!"_s;
    Log::Error(metaError);
    return true;
}

} // namespace wrenfall
