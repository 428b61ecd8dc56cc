/*
 * Keeps the local premium record in step with the server. `Update` ages the record and asks for a
 * new one when a timer has run out, and the answers to refreshes and purchases meet in
 * `SetNewInventory`, which stores the record, restarts its clock and raises `InventoryVersion`.
 * Requests are wrapped by `ForThisUser`, so a late answer cannot install another user's record. A
 * storage must be set before anything can be requested, and the manager must outlive its pending
 * requests, as their handlers hold `this`.
 */
#include "shop/PremiumManager.h"

#include "analytics/Tracking.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/io/Preferences.h"
#include "model/records/BoosterPackTemplate.h"
#include "save/BaseStorage.h"
#include "shop/PromotionManager.h"

namespace wrenfall {
namespace {

// A timer is left a second past its end, so that the server's has run out too when we ask.
constexpr double OVERDUE = -1;

void TrackSpending(const PremiumInventory& inventory)
{
    const float average = inventory.SpentCount == 0
        ? 0
        : static_cast<float>(inventory.SpentAmount) / static_cast<float>(inventory.SpentCount);
    // Rounds the average up to a multiple of 50 and stops at 300: 120 gives "UpTo150", while 900
    // gives "UpTo300". The last bucket therefore also takes in everything above it.
    const int ceiling = Saturate(std::min(std::ceil(average / 50.0) * 50, 300.0));

    TrackingManager& tracking = Tracking::Manager();
    tracking.SetUserProperty(u"SpentAmount"_s, ToText(inventory.SpentAmount));
    tracking.SetUserProperty(u"SpentCount"_s, ToText(inventory.SpentCount));
    tracking.SetUserProperty(u"SpentAvg"_s, ToText(average));
    tracking.SetUserProperty(u"SpentAvgBucket"_s, average > 0 ? Format(u"UpTo{0}", ceiling) : u"Nothing"_s);
}

void TrackSegment(const PremiumInventory& inventory, const QString& oldBucket, int oldPromoState)
{
    if (inventory.Bucket != oldBucket)
        Tracking::Manager().SetPremiumBucket(inventory.Bucket);
    if (inventory.PromoState != oldPromoState)
        Tracking::Manager().SetPromoState(inventory.PromoState);

    // The ad network starts before the first record of the next run arrives.
    Preferences::Instance->SetString(u"UserBucket"_s, inventory.Bucket);
    Preferences::Instance->SetInt(u"PromoState"_s, inventory.PromoState);
}

void ReportSpend(const QString& identifier, const QString& error)
{
    if (error.isEmpty())
        return Log::Info(u"Bought "_s + identifier);

    const QString failure = Format(u"Failed to buy {0}: {1}", identifier, error);
    Log::Warning(failure);
    Tracking::Manager().TrackException(failure, false);
}

/// The answer to a spend holds no meta data; the server's own counts come with the next refresh.
void AddBoosterPackTokens(const QString& identifier)
{
    // An item listed twice adds two tokens. The pack is shared with the meta data, so the raised
    // count is visible to its other readers.
    for (const QString& item : PremiumManager::GetProductItems(PremiumInventory::ProductNameOf(identifier))) {
        if (const auto pack = PremiumManager::GetBoosterPackForItem(item))
            ++pack->Tokens;
    }
}

} // namespace

// The counter is static and would otherwise carry on from an earlier manager.
PremiumManager::PremiumManager() { InventoryVersion = 0; }

void PremiumManager::Update(float elapsed)
{
    timeSinceLastRefresh += elapsed;
    const bool canAsk = storage && !storage->IsGuest() && storage->IsConnectedProperly();
    // The minimum delay keeps a new record whose timers have already run out from being requested
    // again at once.
    if (canAsk && timeSinceLastRefresh > MIN_REFRESH_DELAY && IsRefreshDue())
        RefreshInventory();

    // Runs before this frame is added to `secondsAfterResume`, so the first check after a resume
    // sees 0.
    CheckSmartPromoActive();
    secondsAfterResume += elapsed;
}

bool PremiumManager::IsRefreshDue() const
{
    // The type and the reward must be checked for being empty: without one, its time may be just
    // the fallback 0, which after two seconds reads -2 and would pass for overdue.
    return TimeToNextFreePremiumCurrency() < OVERDUE
        || (!CurrentPromotionType().isEmpty() && CurrentRemainingPromotionTime() < OVERDUE)
        || (!CurrentDailyReward().isEmpty() && CurrentRemainingDailyRewardTime() < OVERDUE)
        || timeSinceLastRefresh > FORCED_REFRESH_TIME;
}

void PremiumManager::NewUser()
{
    // Makes the answers still under way count as the old user's.
    ++userNumber;
    if (storage)
        storage->SetPremiumData(nullptr);
}

OnInventoryDoneCallback PremiumManager::ForThisUser(OnInventoryDoneCallback handler) const
{
    // `asker` is fixed when the request is made, `userNumber` is read when the answer comes. Asked
    // as user 3 and answered after a change to 4, the handler gets a null record but still the
    // error text.
    return [this, handler, asker = userNumber](std::shared_ptr<PremiumInventory> newInventory, const QString& error) {
        handler(asker == userNumber ? std::move(newInventory) : nullptr, error);
    };
}

void PremiumManager::RefreshInventory(OnRefreshDoneCallback onDone)
{
    if (refreshInProgress || !storage)
        return;

    Log::Info(u"Refresh premium inventory"_s);
    // Set before the request goes out, so that an answer arriving within the call can clear it
    // again.
    refreshInProgress = true;
    onRefreshDoneCallback = std::move(onDone);
    storage->RefreshPremium(ForThisUser(std::bind_front(&PremiumManager::OnRefreshDone, this)));
}

void PremiumManager::OnInventoryRefreshed(std::shared_ptr<PremiumInventory> newInventory)
{
    // Counts as a successful refresh: it ends the one under way and calls a waiting `onDone`.
    OnRefreshDone(std::move(newInventory), {});
}

void PremiumManager::OnRefreshDone(std::shared_ptr<PremiumInventory> newInventory, const QString& error)
{
    refreshInProgress = false;
    if (error.isEmpty()) {
        SetNewInventory(std::move(newInventory));
        // The record is installed first, so the callback sees the new one. The member is emptied
        // before the call, which lets the callback start another refresh with a callback of its
        // own.
        Answer(std::exchange(onRefreshDoneCallback, {}));
    } else if (storage->IsConnectedProperly()) {
        Log::Warning(u"Failed to refresh inventory: "_s + error);
    }
}

void PremiumManager::ConsumePremiumCurrency(const QString& productIdentifier, OnPremiumCurrencySpentCallback callback)
{
    if (!storage)
        return Answer(callback, u"invalid user"_s);

    const auto onAnswer = [=, this](std::shared_ptr<PremiumInventory> newInventory, const QString& error) {
        ReportSpend(productIdentifier, error);
        // Comes before the callback, which thus already finds the raised token counts.
        if (error.isEmpty())
            AddBoosterPackTokens(productIdentifier);
        Answer(callback, error);
        SetNewInventory(std::move(newInventory));
    };
    storage->BuyPremiumProduct(productIdentifier, ForThisUser(onAnswer));
}

void PremiumManager::ConsumePremiumCurrencyNonBlocking(const QString& productIdentifier, int count, int price)
{
    if (!storage)
        return;

    const auto onRefused = [=, this](std::shared_ptr<PremiumInventory> newInventory, const QString& error) {
        Answer(onOutOfSyncCallback, true);
        ReportSpend(productIdentifier, error);
        // The server may have charged before its answer was lost; only its own record tells.
        if (newInventory)
            SetNewInventory(std::move(newInventory));
        else
            RefreshInventory();
    };
    storage->BuyPremiumProductNonBlocking(productIdentifier, count, price, ForThisUser(onRefused));
}

void PremiumManager::SetNewInventory(std::shared_ptr<PremiumInventory> newInventory)
{
    // A failed request or a change of user can deliver null; the current record then stays in
    // place.
    if (!newInventory || !storage)
        return;

    Log::Warning(Format(u"Setting new inventory: RemainingPromotionTime = {0}, PastPromotions = {1}",
                        newInventory->RemainingPromotionTime, newInventory->PastPromotions.join(u',')));
    // Both old values must be read before the storage takes the new record. Without an earlier
    // record the bucket is empty, so a first bucket with a name is reported as a change.
    const QString oldBucket = Member(&PremiumInventory::Bucket);
    const int oldPromoState = PromoState();

    storage->SetPremiumData(newInventory);
    ++InventoryVersion;
    timeSinceLastRefresh = 0;

    TrackSegment(*newInventory, oldBucket, oldPromoState);
    TrackSpending(*newInventory);
    // Must precede the tracking below, because a smart offer that starts here takes the place of
    // the server's promoted products. An empty product list yields an empty name, which is not
    // tracked.
    CheckSmartPromoActive();
    if (PromotionManager::Instance)
        PromotionManager::Instance->TrackPromoStartedEvent(CurrentPromotedProducts().value(0));
}

void PremiumManager::CheckSmartPromoActive()
{
    PremiumInventory* inventory = CurrentPremiumInventory();
    if (inventory && smartOffers.Check(*inventory, secondsAfterResume))
        ++InventoryVersion;
}

PremiumInventory* PremiumManager::CurrentPremiumInventory() const
{
    return storage ? storage->PremiumData().get() : nullptr;
}

} // namespace wrenfall
