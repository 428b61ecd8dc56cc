#include "screens/meta/options/OptionsContext.h"

#include "screens/hub/web/WebViewContext.h"

#include "config/Constants.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "hub/PlatformManager.h"
#include "loca/LocaHelper.h"
#include "loca/LocaSetup.h"
#include "loca/Localization.h"
#include "meta/MetaManager.h"
#include "model/GameModel.h"
#include "model/records/Options.h"
#include "screens/meta/AuthProviderContext.h"
#include "screens/meta/MetaContext.h"
#include "screens/meta/PrivacyStatement.h"
#include "screens/shop/gems/IAPPopupContext.h"
#include "screens/workshop/GameViewContext.h"
#include "shell/Ingame.h"
#include "shop/PremiumManager.h"
#include "shop/ads/PersonalizedAdsConsent.h"

namespace wrenfall {
namespace {

using enum DrelMain::SaveState;

/// Seconds between two refreshes of the play time.
constexpr float TIME_UPDATE_INTERVAL = 60;
constexpr int SAVING_FRAME_RATE = 30;
constexpr int SAVING_VSYNC_COUNT = 2;

/// The last entry that matches, or 0.
int LastIndexOf(const auto& list, const auto& wanted)
{
    for (int index = static_cast<int>(std::ssize(list)) - 1; index >= 0; --index) {
        if (list[index] == wanted)
            return index;
    }
    return 0;
}

QStringList ResolutionTexts()
{
    QStringList texts;
    for (QSize size : Engine::Instance->Display.Resolutions)
        texts << Format(u"{0} x {1}", size.width(), size.height());
    return texts;
}

} // namespace

OptionsContext::OptionsContext(MetaContext& meta) : meta(meta)
{
    Languages = LocaSetup::LANGUAGES;
    CurrentLanguage = LastIndexOf(LocaSetup::LANGUAGES, Localization::Instance->CurrentLanguage());
    for (const QString& method : PlatformManager::Instance->ExistingAuthMethods()) {
        if (method != u"Email" && method != u"Facebook")
            AuthProviders.Emplace(method);
    }
    SoLinks = LoadSocialLinks(u"drel"_s);
    WebViewContext.Emplace(u""_s, false, false);
    Update(0);
    FollowScreen(0);
    // What only the screen shows is read while it is open, and afresh the moment it opens.
    screenOpens = meta.OptionsPopup.Property().addNotifier([this] {
        if (!this->meta.OptionsPopup)
            return;
        timeToNextTimeUpdate = 0;
        FollowScreen(0);
    });
    if (Model)
        OnSaveEnergyChanged(Model->SaveEnergy());

    Resolutions = ResolutionTexts();
    FollowWindow();
    FullscreenMode = Engine::Instance->Display.IsFullScreen;
}

OptionsContext::~OptionsContext() = default;

void OptionsContext::Update(float elapsed)
{
    if (std::exchange(skipFrame, false))
        return;
    Model = Ingame::Instance->Options;
    if (Model) {
        // Only the player's changes mark the record: a save of the options to the server holds the meta layer.
        Sound = Model->Sound();
        Music = Model->Music();
        Tooltips = Model->Tooltips();
        ShowDependencies = Model->ShowDependencies();
        ShowAnimations = Model->ShowAnimations();
        SaveEnergy = Model->SaveEnergy();
        OneClickBuy = Model->OneClickBuy();
        SpeedUps = Model->SpeedUps;
        Buys = Model->Buys;
        Sells = Model->Sells;
    }
    if (meta.OptionsPopup)
        FollowScreen(elapsed);
    FollowWindow();
    UpdateSaveState();
}

void OptionsContext::FollowScreen(float elapsed)
{
    ShowTailoredAdsOption = PersonalizedAdsConsent::PlayerNeedsToProvideConsent()
        && !PersonalizedAdsConsent::PlayerNeedsToConfirmNativePermission();
    TailoredAds = PersonalizedAdsConsent::PlayerProvidedConsent(false);

    const PlatformManager& platform = *PlatformManager::Instance;
    IsSignedIn = platform.IsSignedInSocial();
    Username = platform.Username();

    if (const GameModel* core = Ingame::Instance->CoreModel.get()) {
        timeToNextTimeUpdate -= elapsed;
        if (timeToNextTimeUpdate <= 0) {
            ElapsedSinceStart = LocaHelper::AsTimeString(core->Score.ElapsedSinceStartDay / 60, false, true);
            timeToNextTimeUpdate = TIME_UPDATE_INTERVAL;
        }
    }
    FaqEnabled = Constants::Instance->GetRemoteBool(u"ShowFAQ"_s, true, false);
    for (AuthProviderContext* row : AuthProviders)
        row->Update();
}

// The record's switches

void OptionsContext::SetMusic(bool value)
{
    Music = value;
    if (Model)
        Model->SetMusic(value);
}

void OptionsContext::SetSound(bool value)
{
    Sound = value;
    if (Model)
        Model->SetSound(value);
}

void OptionsContext::SetTooltips(bool value)
{
    Tooltips = value;
    if (Model)
        Model->SetTooltips(value);
}

void OptionsContext::SetShowDependencies(bool value)
{
    ShowDependencies = value;
    if (Model)
        Model->SetShowDependencies(value);
}

void OptionsContext::SetShowAnimations(bool value)
{
    ShowAnimations = value;
    if (Model)
        Model->SetShowAnimations(value);
}

void OptionsContext::SetOneClickBuy(bool value)
{
    OneClickBuy = value;
    if (Model)
        Model->SetOneClickBuy(value);
}

void OptionsContext::SetSaveEnergy(bool value)
{
    SaveEnergy = value;
    if (Model)
        Model->SetSaveEnergy(value);
}

void OptionsContext::OnOneClickBuyChanged(bool value)
{
    SetOneClickBuy(value);
    MetaManager::Instance->SaveOptions();
}

void OptionsContext::OnSaveEnergyChanged(bool value)
{
    SetSaveEnergy(value);
    Display& display = Engine::Instance->Display;
    const qsizetype named = display.QualityLevels.indexOf(value ? REDUCED_QUALITY : GOOD_QUALITY);
    const int level = static_cast<int>(named >= 0 ? named : display.QualityLevels.size() - 1);
    const int vSyncCount = value ? SAVING_VSYNC_COUNT : 1;
    const int frameRate = value ? SAVING_FRAME_RATE : 0;

    display.TargetFrameRate = frameRate;
    display.QualityLevel = level;
    display.VSyncCount = vSyncCount;
    Log::Info(Format(u"QualitySettings {0}: {1}, {2}", display.QualityLevels.value(level), vSyncCount, frameRate));
}

// Language and window

void OptionsContext::SetLanguageIndex(int index)
{
    if (!ApplyLanguage(index))
        return;
    Preferences::Instance->SetString(LocaSetup::LANGUAGE_PREFERENCE, LocaSetup::LANGUAGES[index]);
}

bool OptionsContext::ApplyLanguage(int index)
{
    if (!SpeakLanguage(index))
        return false;
    // Chosen here, with every other screen closed: the screens that follow the records read them anew, and the
    // offers are made again, all in the new language.
    ++MetaManager::Instance->MetaVersion;
    meta.RecreateAfterLanguageChange();
    return true;
}

bool OptionsContext::SpeakLanguage(int index)
{
    if (index < 0 || index >= LocaSetup::LANGUAGES.size())
        return false;
    LanguageIndex = index;
    DrelMain::Instance->PlatformManager.SetLanguage(LocaSetup::LANGUAGES[index]);
    timeToNextTimeUpdate = 0;
    // Every screen that follows this counter rebuilds its texts.
    ++PremiumManager::InventoryVersion;
    // The achievements' texts are made once, when their screen is built.
    Ingame& ingame = *Ingame::Instance;
    if (ingame.CoreGameViewContext)
        ingame.CoreGameViewContext->RecreateAchievementsContext();
    if (ingame.EventGameViewContext)
        ingame.EventGameViewContext->RecreateAchievementsContext();
    meta.PrivacyText = BuildPrivacyString();
    meta.IAPPopupContext->RemakeDealTexts();
    meta.RemakeMessages();
    // A shop on show keeps its page; the options are only reached with it closed.
    if (!meta.ItemShopPopup)
        meta.RemakeItemShop();
    CurrentLanguage = index;
    return true;
}

/// The player may also resize the window by hand.
void OptionsContext::FollowWindow()
{
    const Display& display = Engine::Instance->Display;
    if (std::exchange(windowSize, display.Size) != display.Size)
        CurrentResolution = LastIndexOf(display.Resolutions, display.Size);
}

void OptionsContext::SetResolutionIndex(int index)
{
    ResolutionIndex = index;
    ApplyResolution(index);
}

void OptionsContext::OnFullscreenModeOn(bool value)
{
    FullscreenMode = value;
    ApplyResolution(ResolutionIndex);
}

void OptionsContext::ApplyResolution(int index)
{
    Display& display = Engine::Instance->Display;
    if (!meta.OptionsPopup || index < 0 || index >= std::ssize(display.Resolutions))
        return;
    display.ResolutionRequested.Raise(display.Resolutions[index], FullscreenMode);
    CurrentResolution = index;
    if (Ingame::Instance->Running && !DrelMain::Instance->SaveStarted())
        DrelMain::Instance->Save(false);
}

void OptionsContext::OnTailoredAds() { PersonalizedAdsConsent::AskForConsentIfNeeded({}, true); }

// The player's save

void OptionsContext::OnConfirmSave()
{
    if (meta.HasNoInternetConnection(true))
        return;
    pressedSave = true;
    skipFrame = true;
    playerSaveSucceeded.reset();
    DrelMain::Instance->ForceSave(true, Guarded([this](bool success) { playerSaveSucceeded = success; }));
}

void OptionsContext::UpdateSaveState()
{
    const DrelMain::SaveState state = DrelMain::Instance->CurrentSaveState;
    if (pressedSave && state != InProgress) {
        lastSaveState = state;
        // A save that failed or never started has its message from the save itself; the button offers what it can.
        if (!playerSaveSucceeded.value_or(false)) {
            pressedSave = false;
            return ShowSaveState(state);
        }
        SaveMessage = u"SavedSuccessfully"_s;
        SaveReady = false;
        SaveInProgress = false;
        // While the workshops stand still, the player is still looking at the panel that saved.
        if (Ingame::Instance->Running)
            pressedSave = false;
    } else if (state != std::exchange(lastSaveState, state)) {
        ShowSaveState(state);
    }
}

void OptionsContext::ShowSaveState(DrelMain::SaveState state)
{
    static const QString MESSAGES[]{u"NoGuestSaveMobile"_s, u"ReadyForSave"_s, u"SaveInProgress"_s,
                                    u"PleaseWaitForSave"_s};
    SaveMessage = MESSAGES[static_cast<int>(state)];
    SaveInProgress = state == InProgress;
    SaveReady = state == Ready;
}

// Quitting

void OptionsContext::SetConfirmationPopup(bool open)
{
    ConfirmationPopup = open;
    meta.BlockingPopups.Recount();
}

void OptionsContext::OnExitPopupOpened()
{
    meta.OnOptionsClosed();
    SetConfirmationPopup(true);
}

void OptionsContext::OnExitPopupConfirmed()
{
    // The end waits for a running save and the queued calls, and then saves as for a pause.
    DrelMain::Instance->Quit();
    Log::Info(u"close the game"_s);
}

} // namespace wrenfall

#include "moc_OptionsContext.cpp"
