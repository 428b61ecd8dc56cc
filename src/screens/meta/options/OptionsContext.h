#pragma once

#include "engine/binding/Collection.h"
#include "engine/binding/Context.h"
#include "model/hub/SocialLink.h"
#include "shell/DrelMain.h"

Q_MOC_INCLUDE("screens/hub/web/WebViewContext.h")

#include <optional>

namespace wrenfall {

class AuthProviderContext;
class MetaContext;
class Options;
class WebViewContext;

/// The options screen: the switches of the player's `Options`, language and window size, the player's save, the
/// sign-ins, the consent to tailored ads, and the ways to the game's pages, its support and out of the game.
class OptionsContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    // Mirrors of the record. Writing one writes the record too.
    BOUND_WITH_SETTER(bool, Music, true)
    BOUND_WITH_SETTER(bool, Sound, true)
    BOUND_WITH_SETTER(bool, Tooltips, true)
    BOUND_WITH_SETTER(bool, ShowDependencies, true)
    BOUND_WITH_SETTER(bool, ShowAnimations, true)
    BOUND_WITH_SETTER(bool, OneClickBuy, true)
    BOUND_WITH_SETTER(bool, SaveEnergy, true)

    /// Asks whether the player really wants to quit. It blocks the board.
    BOUND_WITH_SETTER(bool, ConfirmationPopup, false)
    BOUND(bool, TailoredAds, false)
    BOUND(bool, ShowTailoredAdsOption, false)
    BOUND(int, SpeedUps, 0)
    BOUND(int, Buys, 0)
    BOUND(int, Sells, 0)
    /// Play time since the first start, in whole minutes.
    BOUND(QString, ElapsedSinceStart, u""_s)

    /// Indexes of `Resolutions`. Setting it resizes the window, while the screen is open.
    BOUND_WITH_SETTER(int, ResolutionIndex, 0)
    BOUND(int, CurrentResolution, 0)
    /// "800 x 480" and so on, smallest first.
    BOUND(QStringList, Resolutions)
    BOUND(bool, FullscreenMode, false)
    /// Indexes of `Languages`, the English names of the game's languages.
    BOUND_WITH_SETTER(int, LanguageIndex, 0)
    BOUND(int, CurrentLanguage, 0)
    BOUND(QStringList, Languages)

    BOUND(bool, FaqEnabled, false)
    /// The help and privacy pages, in the game.
    BOUND_CHILD(WebViewContext, WebViewContext)
    BOUND(bool, ShowSaveInOptions, true)
    BOUND(bool, ShowAuthPanel, false)
    BOUND_LIST(AuthProviderContext, AuthProviders)
    /// A phrase key.
    BOUND(QString, SaveMessage, u""_s)
    BOUND(bool, SaveInProgress, false)
    BOUND(bool, SaveReady, false)
    BOUND(QString, Username)
    BOUND(bool, IsSignedIn, false)
    BOUND(QString, CurrentEventName, u""_s)
    BOUND(QString, CurrentEventMusic, u""_s)

public:
    static inline const QString GOOD_QUALITY = u"SIMPLE"_s;
    static inline const QString REDUCED_QUALITY = u"FASTEST"_s;

    explicit OptionsContext(MetaContext& meta);
    ~OptionsContext() override;

    /// The record in use: the in-game root's, which a new root may replace.
    std::shared_ptr<wrenfall::Options> Model;
    /// The game's own pages.
    std::vector<SocialLink> SoLinks;

    void Update(float elapsed);

    void SetMusic(bool value);
    void SetSound(bool value);
    void SetTooltips(bool value);
    void SetShowDependencies(bool value);
    void SetShowAnimations(bool value);
    void SetOneClickBuy(bool value);
    void SetSaveEnergy(bool value);
    void SetConfirmationPopup(bool open);
    void SetResolutionIndex(int index);
    /// An index outside the list changes nothing. The choice is kept for the next start.
    void SetLanguageIndex(int index);
    /// Speaks the language of `Languages` at that index, and has every screen make its texts anew; false, and no
    /// change, for an index outside the list.
    bool ApplyLanguage(int index);
    /// The part of that which leaves every screen on show as it is: the texts are made anew, while the records are
    /// not read again and the deals stay.
    bool SpeakLanguage(int index);

    Q_INVOKABLE void OnSoundOn() { SetSound(true); }
    Q_INVOKABLE void OnSoundOff() { SetSound(false); }
    Q_INVOKABLE void OnMusicOn() { SetMusic(true); }
    Q_INVOKABLE void OnMusicOff() { SetMusic(false); }
    Q_INVOKABLE void OnTooltipsChanged(bool value) { SetTooltips(value); }
    Q_INVOKABLE void OnShowDependenciesChanged(bool value) { SetShowDependencies(value); }
    Q_INVOKABLE void OnShowAnimationsChanged(bool value) { SetShowAnimations(value); }
    /// Saved at once, since it decides what a tap spends.
    Q_INVOKABLE void OnOneClickBuyChanged(bool value);
    /// Lowers the frame rate and the render quality, or raises them again.
    Q_INVOKABLE void OnSaveEnergyChanged(bool value);
    Q_INVOKABLE void OnFullscreenModeOn(bool value);
    Q_INVOKABLE void OnTailoredAds();
    Q_INVOKABLE void OnConfirmSave();
    Q_INVOKABLE void OnOpenedPopup() { pressedSave = false; }

    Q_INVOKABLE void OnExitPopupOpened();
    Q_INVOKABLE void OnExitPopupClosed() { SetConfirmationPopup(false); }
    Q_INVOKABLE void OnExitPopupConfirmed();

    // The game's pages, its support and its maker, in OptionsLinks.cpp
    Q_INVOKABLE void OnFacebook() const;
    Q_INVOKABLE void OnTwitter() const;
    Q_INVOKABLE void OnReddit() const;
    Q_INVOKABLE void OnDiscord() const;
    Q_INVOKABLE void OnInstagram() const;
    Q_INVOKABLE void OnSablecrest() const;
    Q_INVOKABLE void OnSupportClicked();
    Q_INVOKABLE void OnPrivacyClicked();
    Q_INVOKABLE void OnFeedbackClicked() const;

private:
    void ApplyResolution(int index);
    void FollowWindow();
    /// The sign-in, the ads consent, the play time, the FAQ switch and the providers' rows, which only this screen
    /// shows.
    void FollowScreen(float elapsed);
    void UpdateSaveState();
    void ShowSaveState(DrelMain::SaveState state);
    void OpenSocialLink(const char* eventName, QStringView method) const;

    MetaContext& meta;
    float timeToNextTimeUpdate = 0;
    DrelMain::SaveState lastSaveState = DrelMain::SaveState::InProgress;
    bool pressedSave = false;
    /// Whether the player's save has succeeded; none while it runs.
    std::optional<bool> playerSaveSucceeded;
    bool skipFrame = false;
    QSize windowSize;
    QPropertyNotifier screenOpens;
};

} // namespace wrenfall
