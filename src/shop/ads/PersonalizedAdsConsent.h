#pragma once

#include "engine/Event.h"
#include "engine/Singleton.h"
#include "engine/binding/Context.h"

namespace wrenfall {

/// Asks whether ads may be tailored to the player, and remembers the answer. Tailored consent also goes into the
/// options, so it follows the player to other devices.
class PersonalizedAdsConsent : public wrenfall::Context, public Singleton<PersonalizedAdsConsent> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND(bool, IsPopupShown, false)

public:
    using Callback = std::function<void(bool mayShowAds)>;

    PersonalizedAdsConsent();

    static bool PlayerNeedsToProvideConsent() { return true; }
    static bool PlayerNeedsToConfirmNativePermission() { return false; }
    /// The question has been answered on this device.
    static bool ConsentShown();
    /// The player agreed to tailored ads or, with `orGeneric`, not too long ago to generic ones.
    static bool PlayerProvidedConsent(bool orGeneric);
    /// Answers at once when there is nothing to ask. The callback may be empty.
    static void AskForConsentIfNeeded(Callback callback, bool forceShowPopup);

    Q_INVOKABLE void OnTailoredAds();
    Q_INVOKABLE void OnGenericAds();
    /// Stores no answer, so the question comes again at the next start.
    Q_INVOKABLE void OnNoAds();

private:
    void CountSession();
    void FollowOptions();
    void Answer(const QString& answer);
    void Close();

    /// The options' consent time as it was last seen.
    QString consentOptions;
    bool askedForPersonalized = false;
    Callback currentCallback;
    Subscription frames;
};

} // namespace wrenfall
