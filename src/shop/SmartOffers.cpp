/*
 * Starts and ends a starter pack and a recurring gem sale, both timed in seconds of play. Check is
 * the driver: it first gives way to the server's promotion where the settings say so, then handles
 * the starter pack, and turns to the sale only when the pack is not running. The end of each offer
 * lives in the preferences, so remaining time is the stored end minus the current play time.
 * Running reports what the last completed Check decided, with the pack ahead of the sale.
 */
#include "shop/SmartOffers.h"

#include "analytics/Tracking.h"
#include "config/RemoteSetting.h"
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

// Read every frame while an offer runs or may start: each is parsed again only once it may have changed.
RemoteSetting<bool> onlyWithoutPromotion{u"SmartPromoOnlyNoPromo"_s, true};
RemoteSetting<bool> onlyWithoutEvent{u"SmartPromoOnlyNoEvent"_s, true};
RemoteSetting<bool> willNotSpend{u"WillNotSpend"_s, true};
RemoteSetting<QString> smartPromoType{u"SmartPromoType"_s, true};
RemoteSetting<double> starterPackStart{u"SmartStarterPackStart"_s, true};
RemoteSetting<double> starterPackDuration{u"SmartStarterPackDuration"_s, true};
RemoteSetting<double> firstSmartPromo{u"FirstSmartPromo"_s, true};
RemoteSetting<double> nextSmartPromo{u"NextSmartPromo"_s, true};
RemoteSetting<double> smartPromoDuration{u"DurationSmartPromo"_s, true};
RemoteSetting<double> smartPromoStartAfterResume{u"SmartPromoStartAfterResume"_s, true};

/// An end kept in the preferences, parsed again only once the preferences have changed.
class StoredEnd {
public:
    explicit StoredEnd(QString key) : key(std::move(key)) {}

    double Value() { return Read().first; }
    bool Exists() { return Read().second; }

private:
    const std::pair<double, bool>& Read()
    {
        const Preferences& preferences = *Preferences::Instance;
        if (std::exchange(seen, preferences.Changes()) != seen)
            known = {preferences.GetFloat(key), preferences.HasKey(key)};
        return known;
    }

    QString key;
    quint64 seen = 0;
    std::pair<double, bool> known;
};

// These copy the keys above and must stay below them, since the objects of one source file are
// initialized from top to bottom.
StoredEnd starterPackEnd{STARTER_PACK_END};
StoredEnd smartPromoEnd{SMART_PROMO_END};

// A float holds whole seconds exactly up to 16,777,216, which is about 194 days of play.
void StoreEnd(const QString& preference, double playTime)
{
    Preferences::Instance->SetFloat(preference, static_cast<float>(playTime));
}

// Without a play time the result is -1, which Check reads as not running.
double StarterPackRemaining()
{
    const auto playTime = PlayerProgress::PlayTime();
    return playTime ? starterPackEnd.Value() - *playTime : -1;
}

double SmartPromoRemaining()
{
    const auto playTime = PlayerProgress::PlayTime();
    if (!playTime)
        return -1;

    // Play time goes back when an older save is loaded, which must not make the sale longer.
    const double duration = smartPromoDuration.Value();
    // With a duration of 3,600 and an end of 10,000, going back to a play time of 5,000 leaves
    // 5,000 seconds. The end is then rewritten to 8,600 and 3,600 is returned, so this getter can
    // write to the preferences.
    const double remaining = smartPromoEnd.Value() - *playTime;
    if (remaining > duration)
        StoreEnd(SMART_PROMO_END, *playTime + duration);
    return std::min(remaining, duration);
}

// A name that contains "Sale" wins whatever the settings are. Otherwise onlyWithoutPromotion lets
// any server promotion win, and onlyWithoutEvent just those whose name starts with one of the
// listed events.
bool MustGiveWayTo(const QString& serverPromotion)
{
    const auto namesIt = [&](QStringView prefix) { return serverPromotion.startsWith(prefix); };
    return serverPromotion.contains(u"Sale") || onlyWithoutPromotion.Value()
        || (onlyWithoutEvent.Value() && std::ranges::any_of(EVENT_PROMOTIONS, namesIt));
}

void DropServerStarterOffer(PremiumInventory& inventory)
{
    // value(0) gives an empty string for an empty list, so no size check is needed. Only the first
    // product is looked at, but the whole list goes.
    if (inventory.PromotedProducts.value(0).startsWith(u"Starter")) {
        inventory.PromotedProducts.clear();
        inventory.PromotionType.clear();
    }
}

bool StartStarterPackIfDue(double playTime)
{
    // The pack can start only after starterPackStart and before 172,800 seconds of play. A player
    // who passes that limit without it does not get it later, unless play time goes back.
    if (playTime >= LATEST_STARTER_PACK || !PlayerProgress::IsTutorialCompleted()
        || playTime <= starterPackStart.Value())
        return false;
    const double duration = starterPackDuration.Value();
    // Nothing is stored here, so the pack does not count as granted and a later Check may still
    // start it.
    if (duration <= 0)
        return false;

    StoreEnd(STARTER_PACK_END, playTime + duration);
    Tracking::Manager().TrackEvent("ActivateSmartStarterPack");
    Log::Info(Format(u"Activate SmartStarterPack {0}", playTime + duration));
    return true;
}

void StartSmartPromoIfDue(double playTime, double secondsAfterResume)
{
    const bool isOnlyForNonSpenders = smartPromoType.Value() == u"OnlyNonSpenders";
    if (isOnlyForNonSpenders && !willNotSpend.Value())
        return;
    // The pause is measured from the end of the last sale. With an end of 200,000 and
    // nextSmartPromo at 86,400, a play time of 250,000 gives -50,000, which is still too early;
    // the next sale can start once play time passes 286,400. A running sale has a positive
    // remainder and blocks a new one in the same way, as long as the pause is not negative.
    if (playTime <= firstSmartPromo.Value() || SmartPromoRemaining() >= -nextSmartPromo.Value()
        || secondsAfterResume < smartPromoStartAfterResume.Value())
        return;

    const double end = playTime + smartPromoDuration.Value();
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

    // Must be read before StartStarterPackIfDue, which stores the very key that is tested here.
    const bool wasGranted = starterPackEnd.Exists();
    if (wasGranted)
        DropServerStarterOffer(inventory);
    const bool isGrantedNow = !wasGranted && StartStarterPackIfDue(*playTime);
    smartStarterPackActive = isGrantedNow || StarterPackRemaining() > 0;
    if (smartStarterPackActive)
        return isGrantedNow;

    StartSmartPromoIfDue(*playTime, secondsAfterResume);
    const bool isActive = SmartPromoRemaining() > 0;
    // True only when the sale has just started or just ended, not on the checks in between.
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
    // A running sale is left alone. Otherwise its end is put 60 seconds back, so with
    // nextSmartPromo at 3,600 the next sale can start after a little more than 3,540 further
    // seconds of play.
    if (const auto playTime = PlayerProgress::PlayTime(); playTime && SmartPromoRemaining() <= 0)
        StoreEnd(SMART_PROMO_END, *playTime - 60);
}

} // namespace wrenfall
