#include "shop/SmartOffers.h"

#include "analytics/Tracking.h"
#include "config/Constants.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"
#include "model/records/PremiumInventory.h"
#include "shop/PlayerProgress.h"

namespace wrenfall {
namespace {

// Preferences: the second of play at which each offer ends. The first also marks the starter pack as granted.
const QString STARTER_PACK_END = u"SmartStarterPack"_s;
const QString SMART_PROMO_END = u"LastSmartPromoEndTime"_s;

constexpr double LATEST_STARTER_PACK = 2 * 86'400;
constexpr QStringView EVENT_PROMOTIONS[] = {u"FastForward",         u"BonusLoreEvent",      u"IncomeEvent",
                                            u"Vendor_RevenueEvent", u"Research_SpeedEvent", u"Click_OutputEvent"};

bool IsOn(const QString& constant) { return Constants::Instance->GetRemoteBool(constant, true, false); }
double SecondsOf(const QString& constant) { return Constants::Instance->GetRemoteDouble(constant, true, false); }

void StoreEnd(const QString& preference, double playTime)
{
    Preferences::Instance->SetFloat(preference, static_cast<float>(playTime));
}

double StarterPackRemaining()
{
    const auto playTime = PlayerProgress::PlayTime();
    return playTime ? Preferences::Instance->GetFloat(STARTER_PACK_END) - *playTime : -1;
}

double SmartPromoRemaining()
{
    const auto playTime = PlayerProgress::PlayTime();
    if (!playTime)
        return -1;

    // Play time goes back when an older save is loaded, which must not make the sale longer.
    const double duration = SecondsOf(u"DurationSmartPromo"_s);
    const double remaining = Preferences::Instance->GetFloat(SMART_PROMO_END) - *playTime;
    if (remaining > duration)
        StoreEnd(SMART_PROMO_END, *playTime + duration);
    return std::min(remaining, duration);
}

bool MustGiveWayTo(const QString& serverPromotion)
{
    const auto namesIt = [&](QStringView prefix) { return serverPromotion.startsWith(prefix); };
    return serverPromotion.contains(u"Sale") || IsOn(u"SmartPromoOnlyNoPromo"_s)
        || (IsOn(u"SmartPromoOnlyNoEvent"_s) && std::ranges::any_of(EVENT_PROMOTIONS, namesIt));
}

void DropServerStarterOffer(PremiumInventory& inventory)
{
    if (inventory.PromotedProducts.value(0).startsWith(u"Starter")) {
        inventory.PromotedProducts.clear();
        inventory.PromotionType.clear();
    }
}

bool StartStarterPackIfDue(double playTime)
{
    if (playTime >= LATEST_STARTER_PACK || !PlayerProgress::IsTutorialCompleted()
        || playTime <= SecondsOf(u"SmartStarterPackStart"_s))
        return false;
    const double duration = SecondsOf(u"SmartStarterPackDuration"_s);
    if (duration <= 0)
        return false;

    StoreEnd(STARTER_PACK_END, playTime + duration);
    Tracking::Manager().TrackEvent("ActivateSmartStarterPack");
    Log::Info(Format(u"Activate SmartStarterPack {0}", playTime + duration));
    return true;
}

void StartSmartPromoIfDue(double playTime, double secondsAfterResume)
{
    const bool isOnlyForNonSpenders =
        Constants::Instance->GetRemoteString(u"SmartPromoType"_s, true, false) == u"OnlyNonSpenders";
    if (isOnlyForNonSpenders && !IsOn(u"WillNotSpend"_s))
        return;
    if (playTime <= SecondsOf(u"FirstSmartPromo"_s) || SmartPromoRemaining() >= -SecondsOf(u"NextSmartPromo"_s)
        || secondsAfterResume < SecondsOf(u"SmartPromoStartAfterResume"_s))
        return;

    const double end = playTime + SecondsOf(u"DurationSmartPromo"_s);
    StoreEnd(SMART_PROMO_END, end);
    Tracking::Manager().TrackEvent("ActivateSmartPromo");
    Log::Info(Format(u"Activate smart promo {0}", end));
}

const SmartOffers::Offer SMART_START_BUNDLE{u"PremiumPackage"_s, {u"StarterBundle"_s}, StarterPackRemaining};
const SmartOffers::Offer SMART_PROMO{u"Sale"_s, {u"GemSale"_s}, SmartPromoRemaining};

} // namespace

bool SmartOffers::Check(PremiumInventory& inventory, double secondsAfterResume)
{
    const auto playTime = PlayerProgress::PlayTime();
    if (!playTime || (!inventory.PromotedProducts.isEmpty() && MustGiveWayTo(inventory.PromotedProducts.first())))
        return false;

    const bool wasGranted = Preferences::Instance->HasKey(STARTER_PACK_END);
    if (wasGranted)
        DropServerStarterOffer(inventory);
    const bool isGrantedNow = !wasGranted && StartStarterPackIfDue(*playTime);
    smartStarterPackActive = isGrantedNow || StarterPackRemaining() > 0;
    if (smartStarterPackActive)
        return isGrantedNow;

    StartSmartPromoIfDue(*playTime, secondsAfterResume);
    const bool isActive = SmartPromoRemaining() > 0;
    return std::exchange(smartPromoActive, isActive) != isActive;
}

const SmartOffers::Offer* SmartOffers::Running() const
{
    if (smartStarterPackActive)
        return &SMART_START_BUNDLE;
    return smartPromoActive ? &SMART_PROMO : nullptr;
}

void SmartOffers::ResetSmartPromoToNow()
{
    if (const auto playTime = PlayerProgress::PlayTime(); playTime && SmartPromoRemaining() <= 0)
        StoreEnd(SMART_PROMO_END, *playTime - 60);
}

} // namespace wrenfall
