/*
 * Keeps the player's answer about personalized ads and runs the popup that asks for it. The answer
 * is held in the preferences and, as a consent time, in the player's options; FollowOptions
 * compares the two each frame and lets the options win. Callers go through AskForConsentIfNeeded,
 * whose callback waits until an answer or OnNoAds closes the popup. The static methods use
 * Instance, so the object must exist first.
 */
#include "shop/ads/PersonalizedAdsConsent.h"

#include "analytics/Tracking.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "meta/MetaManager.h"
#include "model/records/Options.h"
#include "shop/PlayerProgress.h"

namespace wrenfall {
namespace {

const QString CONSENT = u"Consent"_s;
const QString TAILORED = u"Tailored"_s;
const QString GENERIC = u"Generic"_s;
const QString NO_ADS = u"NoAds"_s;

const QString SESSIONS_SINCE_ASKED = u"SessionsSinceAskedForPersonalized"_s;
constexpr int SESSIONS_WITHOUT_ASKING = 98;

QString StoredAnswer() { return Preferences::Instance->GetString(CONSENT); }

QString NowAsConsentTime() { return Engine::Instance->Clock.LocalNow().toUTC().toString(u"MM/dd/yyyy-HH:mm"); }

} // namespace

PersonalizedAdsConsent::PersonalizedAdsConsent()
    : frames(FrameLoop::Instance->EveryFrame([this](float) { FollowOptions(); }))
{
    CountSession();
}

void PersonalizedAdsConsent::CountSession()
{
    Preferences& preferences = *Preferences::Instance;
    // The key appears once the player has picked generic ads or no ads; before that there is
    // nothing to count.
    if (!preferences.HasKey(SESSIONS_SINCE_ASKED))
        return;
    const int sessions = preferences.GetInt(SESSIONS_SINCE_ASKED);
    // A count of 97 still passes and is stored as 98. The next session finds 98, clears the flag
    // and starts again at 0, so a generic answer no longer suffices and the popup can return.
    askedForPersonalized = sessions < SESSIONS_WITHOUT_ASKING;
    preferences.SetInt(SESSIONS_SINCE_ASKED, askedForPersonalized ? sessions + 1 : 0);
}

/// Options that come from another device win over the answer given here.
void PersonalizedAdsConsent::FollowOptions()
{
    const auto options = PlayerProgress::PlayerOptions();
    if (!options)
        return;
    const QString& time = options->ConsentTime();
    // Qt treats a null and an empty string as equal, so isNull is compared too, or a change
    // between them would go unnoticed.
    if (time == consentOptions && time.isNull() == consentOptions.isNull())
        return;

    consentOptions = time;
    // The second test is true when the two disagree: tailored is stored but the options have no
    // time, or they have a time and something else is stored.
    if (!ConsentShown() || (StoredAnswer() == TAILORED) == time.isEmpty()) {
        Log::Info(u"Override local consent setting from options "_s + time);
        Preferences::Instance->SetString(CONSENT, time.isEmpty() ? NO_ADS : TAILORED);
    }
}

bool PersonalizedAdsConsent::ConsentShown() { return Preferences::Instance->HasKey(CONSENT); }

bool PersonalizedAdsConsent::PlayerProvidedConsent(bool orGeneric)
{
    const auto options = PlayerProgress::PlayerOptions();
    // Once there are options, they alone decide on tailored ads; the stored answer counts only
    // without them.
    if (options ? !options->ConsentTime().isEmpty() : StoredAnswer() == TAILORED)
        return true;
    return orGeneric && StoredAnswer() == GENERIC && Instance->askedForPersonalized;
}

void PersonalizedAdsConsent::AskForConsentIfNeeded(Callback callback, bool forceShowPopup)
{
    if (PlayerProvidedConsent(true) && !forceShowPopup) {
        if (callback)
            callback(true);
        return;
    }
    Instance->currentCallback = std::move(callback);
    Instance->askedForPersonalized = true;
    Tracking::Manager().TrackEvent("ConsentPopupShown");
    Instance->IsPopupShown = true;
}

void PersonalizedAdsConsent::OnTailoredAds() { Answer(TAILORED); }

void PersonalizedAdsConsent::OnGenericAds()
{
    Answer(GENERIC);
    Preferences::Instance->SetInt(SESSIONS_SINCE_ASKED, 0);
}

void PersonalizedAdsConsent::OnNoAds()
{
    // No answer is stored here, but the waiting callback is still called with true.
    Close();
    Preferences::Instance->SetInt(SESSIONS_SINCE_ASKED, 0);
}

void PersonalizedAdsConsent::Answer(const QString& answer)
{
    Tracking::Manager().TrackEvent(CONSENT + answer);
    Tracking::Manager().SetUserProperty(CONSENT, answer);
    Preferences::Instance->SetString(CONSENT, answer);
    Close();

    if (const auto options = PlayerProgress::PlayerOptions()) {
        // Remembered before it goes into the options, so that FollowOptions does not take the
        // player's own answer for one from another device. An answer other than tailored clears
        // the time.
        consentOptions = answer == TAILORED ? NowAsConsentTime() : QString();
        options->SetConsentTime(consentOptions);
        Log::Info(u"New constent in options: "_s + consentOptions);
        MetaManager::Instance->SaveOptions();
    }
}

void PersonalizedAdsConsent::Close()
{
    IsPopupShown = false;
    // The callback is taken out first, so it may open the popup again without losing its new
    // callback.
    if (const Callback callback = std::exchange(currentCallback, {}))
        callback(true);
}

} // namespace wrenfall

#include "moc_PersonalizedAdsConsent.cpp"
