/*
 * Translates what happens in the game into events and user properties. Events with the same
 * content for all receivers go through `SendToAll` or `TrackEvent`; where the receivers differ,
 * `SendToAnalytics` and `TrackDefaultEvent` are called separately. Methods that use the services
 * or the host directly wrap their work in `Attempt`, which skips it on a manager without services.
 * Those that only call guarded methods need no wrapper.
 */
#include "analytics/StandardEvents.h"
#include "analytics/TrackingManager.h"
#include "engine/Log.h"

namespace wrenfall {

using namespace StandardEvents;
using Tracking::CustomDimensions;
using Tracking::EventCategories;
using Tracking::Events;

namespace {

// Only a null text is replaced; an empty one passes unchanged.
QString OrElse(const QString& text, const QString& fallback = u"-"_s) { return text.isNull() ? fallback : text; }

} // namespace

void TrackingManager::LoreTransaction(const QString& blueprintName, qint64 lorePrice)
{
    TrackEvent(Events::LoreSpent, EventCategories::GameProgress, blueprintName, lorePrice);
}

void TrackingManager::LevelResetReward(const QString& rewardType, int amount)
{
    TrackEvent(Events::LevelResetReward, EventCategories::GameProgress, rewardType, amount);
    // Gems are reported a second time, as earned currency. Other rewards end with the event above.
    if (rewardType == u"Gems"_s)
        CurrencyRewarded(rewardType, amount);
}

void TrackingManager::CurrencyRewarded(const QString& currencyName, int amount)
{
    Attempt("CurrencyRewarded", [&] {
        SendToAll(EARN_VIRTUAL_CURRENCY, {{VALUE, amount}, {VIRTUAL_CURRENCY_NAME, OrElse(currencyName)}});
    });
}

void TrackingManager::GemsTransaction(const QString& productName, int premiumPrice)
{
    Attempt("GemsTransaction", [&] {
        SendToAll(SPEND_VIRTUAL_CURRENCY,
                  {{ITEM_NAME, OrElse(productName)}, {VALUE, premiumPrice}, {VIRTUAL_CURRENCY_NAME, u"Gems"_s}});
        Log::Info(Format(u"Tracking gem transaction '{0}' for {1}", productName, premiumPrice));
        // The host gets the part before the first bar: "Offer7|12" gives "Offer7", and a name
        // without a bar is passed whole. A null name consumes no promotion.
        if (!productName.isNull())
            host->TrackPromotionConsumed(productName.section(u'|', 0, 0));
    });
}

void TrackingManager::PresentPromotion(const QString& promoName)
{
    Attempt("PresentPromotion", [&] {
        const QString id = OrElse(promoName);
        EventParameters offer{{QUANTITY, 1}, {ITEM_ID, id}, {ITEM_NAME, id}, {ITEM_CATEGORY, u"Promotion"_s}};
        SendToAnalytics(u"present_offer"_s, offer);
        // The name repeats the id, and only analytics gets both. It must go after the analytics
        // call and before the next one, since both use the same set.
        offer.Remove(ITEM_NAME);
        TrackDefaultEvent(u"present_offer"_s, offer);
    });
}

void TrackingManager::ClickPromotion(bool promoButtonClicked, const QString& conversionProduct)
{
    Attempt("ClickPromotion", [&] {
        // A click without a product is still reported, with "None" as its option.
        const QString option = OrElse(conversionProduct, u"None"_s);
        const QString category = promoButtonClicked ? u"Promotion"_s : u"GemPackage"_s;
        SendToAnalytics(u"checkout_progress"_s, {{u"checkout_step"_s, 1}, {u"checkout_option"_s, option}});
        // Both events go to analytics alone; the hub and the app event service do not hear of the
        // click.
        SendToAnalytics(VIEW_ITEM_LIST, {{ITEM_CATEGORY, category}});
        Log::Info(Format(u"TrackingManager.ClickPromotion: {0} {1}", category, option));
    });
}

void TrackingManager::ClickBuyPromotionButton(const QString& promotionProduct)
{
    Attempt("ClickBuyPromotionButton", [&] {
        SendToAll(u"click_buy_promotion"_s, {{u"promotion"_s, promotionProduct}});
        Log::Info(u"TrackingManager.ClickBuyPromotionButton: "_s + promotionProduct);
    });
}

void TrackingManager::TutorialStart()
{
    Attempt("TutorialStart", [&] { SendToAll(TUTORIAL_BEGIN); });
}

void TrackingManager::TutorialEnd()
{
    Attempt("TutorialEnd", [&] {
        SetActivationComponent(TutorialCompleted); // sends the analytics copy, the first time only
        // Goes to the hub and the app event service on every call. `SendToAll` would give
        // analytics a further copy beside the one from the milestone.
        TrackDefaultEvent(TUTORIAL_COMPLETE);
    });
}

// A user property holds one value, so each start replaces the event named before.
void TrackingManager::StartEvent(const QString& eventName) { SetUserProperty(u"LastEvent"_s, eventName); }

void TrackingManager::SetPremiumBucket(const QString& bucket)
{
    Log::Info(u"Set new bucket "_s + bucket);
    SetUserProperty(u"UserBucket"_s, bucket);
    // Must come before `TrackEvent`, which looks up the custom data by event name at the moment of
    // sending.
    SetCustomData(Events::UserBucketSet, CustomDimensions::UserBucket, bucket);
    TrackEvent(Events::UserBucketSet, EventCategories::Monetization, bucket);
}

void TrackingManager::SetPromoState(int state)
{
    SetUserProperty(u"PromoState"_s, ToText(state));
    // The property above needs text, while the custom data keeps the number and reaches analytics
    // as an integer.
    SetCustomData(Events::PromoStateSet, CustomDimensions::PromoState, state);
    TrackEvent(Events::PromoStateSet, EventCategories::Monetization);
}

void TrackingManager::TrackFirstAdAvailable(float timeSinceLoad)
{
    SetCustomData("first_ad_available", "time_since_start", timeSinceLoad);
    TrackEvent("first_ad_available");
    Log::Info(Format(u"First ad available after {0}", timeSinceLoad));
}

void TrackingManager::TrackTimeSinceStart(double seconds) { SetUserProperty(u"TimeSinceStart"_s, ToText(seconds)); }

void TrackingManager::TrackUnbiasedTime(const QString& source) { SetUserProperty(u"UnbiasedTime"_s, source); }

void TrackingManager::TrackAuthMethod(const QString& method) { SetUserProperty(u"AuthMethod"_s, method); }

// A test view leaves the user property alone and has an event name of its own, which keeps it
// apart from real views. Only analytics hears of either.
void TrackingManager::IntersititialVideoTransaction(bool isTest)
{
    Attempt("IntersititialVideoTransaction", [&] {
        if (!isTest)
            services->Analytics.SetUserProperty(u"Intersititials"_s, u"1"_s);
        SendToAnalytics(isTest ? u"watched_intersititial_test"_s : u"watched_intersititial"_s);
    });
}

} // namespace wrenfall
