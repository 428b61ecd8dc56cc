/*
 * Builds the parts of the hub overlay and replaces the saves and VIP parts when another account
 * arrives. News may be listed later than the overlay is made, so Update, run every frame, keeps
 * looking for them and also refreshes the flags that the layout reads. Opening a tab goes through
 * ShowTab, which keeps one tab visible at a time. Starting a new save passes through
 * SaveBeforeLeaving, so that a registered player's progress reaches the server first.
 */
#include "screens/hub/KynContext.h"

#include "config/Constants.h"
#include "config/Settings.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"
#include "hub/KynManager.h"
#include "hub/PlatformManager.h"
#include "loca/Localization.h"
#include "model/hub/KynCampaign.h"
#include "model/hub/SocialLink.h"
#include "screens/hub/SocialLinkContext.h"
#include "screens/hub/games/KynGamesContext.h"
#include "screens/hub/news/KynNewsCollectionContext.h"
#include "screens/hub/saves/KynSavesContext.h"
#include "screens/hub/signin/KynAuthsContext.h"
#include "screens/hub/signin/KynEmailContext.h"
#include "screens/hub/vip/KynVIPContext.h"
#include "screens/meta/SupportMail.h"
#include "shell/DataManager.h"
#include "shell/DrelMain.h"
#include "shell/MarlMain.h"
#include "ui/popups/GenericPopupContext.h"

namespace wrenfall {
namespace {

constexpr int RULE_WIDTH = 48;

std::vector<PopupDefinition> OverlayPopups()
{
    // Popups opened through the overlay's own manager are named here; the e-mail forms add theirs
    // below.
    std::vector<PopupDefinition> popups{{.Name = KynContext::ACCOUNT_DELETION_POPUP},
                                        {.Name = KynContext::VIP_REWARD_POPUP},
                                        {.Name = KynContext::VIP_INSTRUCTIONS_POPUP}};
    for (const QString& form : KynEmailContext::Popups())
        popups.push_back({.Name = form});
    return popups;
}

bool FacebookIsDisabled() { return Constants::Instance->GetRemoteBool(u"DisableFacebookAuthAndroid"_s, true, false); }

} // namespace

KynContext::KynContext(std::shared_ptr<const KynUser> firstUser) : popups(OverlayPopups())
{
    // Comes before OpenAuth, which reaches into AuthOverview when the tab is already shown.
    AuthOverview.Emplace(*this);
    // The first user may be null; the games, saves and VIP parts then wait for the first account.
    SetKynUser(std::move(firstUser));
    OpenAuth();
    // Update reads EmailAuth without a check, so it must exist before the first frame.
    EmailAuth.Emplace(popups, *PlatformManager::Instance);

    KynManager& hub = *KynManager::Instance;
    subscriptions.push_back(
        hub.OnKynUserChanged.Subscribe([this](const auto& next, const auto&) { SetKynUser(next); }));
    for (const SocialLink& link : LoadSocialLinks(u"kyn"_s))
        Socials.Emplace(link);
    // If the campaigns are not there yet, Update builds the news later.
    if (hub.Campaigns)
        News.Emplace(*hub.Campaigns, *this);
    // Brings the player to the sign-in tab. If that tab is already displayed, this counts as one
    // more opening in OpenAuth.
    subscriptions.push_back(PlatformManager::Instance->OnNewerSaveGamesAvailable.Subscribe([this] {
        OpenKyn();
        OpenAuth();
    }));
    GamesTabAvaible = true;
}

// Defined here, where the child types that the header only declares are complete.
KynContext::~KynContext() = default;

void KynContext::SetKynUser(std::shared_ptr<const KynUser> next)
{
    user = std::move(next);
    Log::Info(u"KynUserChanged "_s + (user ? user->id : u""_s));
    if (!user)
        return; // What was shown of the last account stays.
    Log::Info(u"KynUserChanged not null"_s);
    // Built for the first account only; a later account does not replace it, unlike the two parts
    // below.
    if (!GameOverview)
        GameOverview.Emplace(*user);
    SaveGames.Emplace(user, *this);
    VipOverview.Emplace(*user, *this);
}

// Tabs

void KynContext::ShowTab(QProperty<bool>& tab)
{
    // Clears every tab's flag before setting one, so a new tab's flag must join this list or it
    // would stay on beside another.
    for (QProperty<bool>* flag : {&GamesDisplayed, &AuthDisplayed, &VipDisplayed, &NewsDisplayed})
        *flag = false;
    tab = true;
}

void KynContext::OpenAuth()
{
    // Only openings while the tab is already shown count, and the count is not reset. With the
    // limit at 11, the twelfth such opening adds the Facebook row even if it is disabled; if it is
    // not disabled, the first one does.
    if (AuthDisplayed && (++authOpenings > FACEBOOK_AFTER_OPENINGS || !FacebookIsDisabled()))
        AuthOverview->AddFacebookAuthProvider();
    ShowTab(AuthDisplayed);
}

void KynContext::OpenGames()
{
    // Without an account there may be no games to show, so the current tab stays.
    if (user)
        ShowTab(GamesDisplayed);
}

void KynContext::OpenVip() { ShowTab(VipDisplayed); }

void KynContext::OpenNews()
{
    ShowTab(NewsDisplayed);
    const qint64 now = KynCampaign::Now(Engine::Instance->Clock);
    // KynNewsCollectionContext compares this time with each campaign's start when it is built. It
    // is stored even while News is missing, so news built later count as read if they began before
    // this moment.
    Preferences::Instance->SetString(KynNews::VESSAHUB_NEWS_TIME_READ, ToText(now));
    if (News)
        News->OnNewsOpened();
}

void KynContext::OpenKyn() { MarlMain::Instance->PopupManager.OpenPopup(POPUP, this); }

void KynContext::CloseKyn() { MarlMain::Instance->PopupManager.ClosePopup(POPUP); }

// The account

void KynContext::OnOpenDeleteKynUser() { popups.OpenPopup(ACCOUNT_DELETION_POPUP, this); }

void KynContext::OnDeleteKynUser()
{
    // CanDelete is refreshed in Update, so the typed phrase takes effect with the next frame.
    if (!CanDelete)
        return;
    KynManager::Instance->DeleteKynAccount(Guarded([this](bool success) {
        if (!success) {
            GenericPopupContext::Open(popups, u"KynError"_s, u"EmailErrorUnhandled"_s);
            return;
        }
        popups.ClosePopup(ACCOUNT_DELETION_POPUP);
        // Whatever the player answers, closing this message quits the game.
        GenericPopupContext::Open(popups, u"KynAccountDeletionConfirmedTitle"_s, u"KynAccountDeletionConfirmedText"_s,
                                  [](bool) { DrelMain::Instance->Quit(); });
    }));
}

void KynContext::OnNewSavegame()
{
    GenericConfirmPopupContext::Open(popups, u"KynNewSaveTitle"_s, u"KynNewSaveText"_s, Guarded([this](bool confirmed) {
                                         if (!confirmed)
                                             return;
                                         // The overlay closes and the new user is made only if the
                                         // save lets the player leave; otherwise both stay as they
                                         // are.
                                         SaveBeforeLeaving([this] {
                                             CloseKyn();
                                             PlatformManager::Instance->ForceNewUser({}, {});
                                         });
                                     }));
}

void KynContext::SaveBeforeLeaving(std::function<void()> leave)
{
    // Set before the call, so that even an immediate answer clears it afterwards.
    SaveInProgress = true;
    MarlMain::Instance->DataManager.SaveToCloud(Guarded([this, leave = std::move(leave)](bool, bool cloudSuccess) {
        SaveInProgress = false;
        // Only the cloud result counts. A failed upload keeps a registered player here with a
        // message, while a guest leaves anyway.
        if (cloudSuccess || PlatformManager::Instance->IsGuest())
            leave();
        else
            ShowSaveResult(false);
    }));
}

void KynContext::ShowSaveResult(bool success)
{
    if (success)
        GenericPopupContext::Open(popups, u"KynSaveResultHeaderSuccess"_s, u"KynSaveResultSuccess"_s);
    else
        GenericPopupContext::Open(popups, u"KynSaveResultHeaderFail"_s, u"KynSaveResultFail"_s);
}

void KynContext::SendEmailToSupport(const QString& subject, const QString& body, const QString& email)
{
    // An address that was passed in wins, then the constant, then the game settings.
    QString address = email.isEmpty() ? Constants::Instance->Get(Constants::Type::SupportMail) : email;
    if (address.isEmpty())
        address = GameSettings::Instance->SupportAddress;
    const QString hubUserId = user ? user->id : u""_s;
    // The body arrives escaped from KynSupportBody and must not be escaped twice; the subject is
    // escaped here.
    Engine::Instance->OpenURL(Format(u"mailto:{0}?body={1}&subject={2}", address, KynSupportBody(body, hubUserId),
                                     SupportMail::EscapeURL(subject)));
}

QString KynSupportBody(const QString& body, const QString& hubUserId)
{
    QString text = body;
    // Must precede the escaping, which would change the tag so that it no longer matched.
    // "Hi<br>Bob" with id "7" gives the lines "Hi" and "Bob", 48 dashes and "KynUserId: 7".
    text.replace(u"<br>"_s, u"\n"_s);
    text += u'\n' + QString(RULE_WIDTH, u'-') + u"\nKynUserId: "_s + hubUserId + u'\n';
    return SupportMail::EscapeURL(text);
}

// Every frame

void KynContext::Update(float elapsed)
{
    // The sign-in rows and the e-mail forms are updated by their layouts, while they are shown.
    CanDelete = DeletionConfirmation.value() == Phrase(u"KynAccountDeleteConfirmation"_s);
    // News built in this frame get their first call from here in the next one; their constructor
    // has already updated them once.
    if (!News)
        BuildNewsWhenListed();
    else
        News->Update(elapsed);
    IsLoading = EmailAuth->SyncInProgress || SaveInProgress;
}

void KynContext::BuildNewsWhenListed()
{
    const KynManager& hub = *KynManager::Instance;
    if (News || !hub.Campaigns)
        return;
    News.Emplace(*hub.Campaigns, *this);
    Log::Error(u"New News found"_s);
}

} // namespace wrenfall

#include "moc_KynContext.cpp"
