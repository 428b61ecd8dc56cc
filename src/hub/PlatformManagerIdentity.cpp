/*
 * Decides which user of the game server this device plays as. Switching, refusal and loading all
 * end in `LoadAuthData`, which reads the stored identity and raises `loggedIn` when it is done. A
 * guest without a user is registered once the tutorial has progressed, with growing pauses after
 * failures. The hub account is compared only after loading, and may add this user to its saves or
 * replace a guest with its newest save.
 */
#include "hub/PlatformManager.h"

#include "analytics/Tracking.h"
#include "config/Constants.h"
#include "config/Settings.h"
#include "engine/Log.h"
#include "host/AccountHost.h"
#include "hub/KynManager.h"
#include "hub/client/KynRequests.h"
#include "hub/invites/InviteLinkGenerator.h"
#include "meta/MetaManager.h"
#include "model/records/MetaData.h"
#include "save/BaseStorage.h"

namespace wrenfall {
namespace {

/// After a failure, the wait before the next registration; it doubles with each failure in a row, up to the last.
constexpr float REGISTRATION_RETRY_SECONDS = 5;
constexpr float REGISTRATION_RETRY_MAX_SECONDS = 300;

// An empty address means there is no server, and then `ShouldRegister` holds registration back.
bool HasGameServer()
{
    const Settings& settings = *GameSettings::Instance;
    return !settings.Address(settings.GameServerHost).isEmpty();
}
constexpr int ID_CHARACTERS_IN_NAME = 8;

} // namespace

QString PlatformManager::UsernameForFriends() const
{
    const QString name = Username();
    // Without a name, the id "12345678-abcd" gives "Player 12345678", and a guest is "Player 0".
    return name.isNull() ? u"Player "_s + ShortUserId() : name;
}

QString PlatformManager::ShortUserId() const { return UserId().left(ID_CHARACTERS_IN_NAME); }

Routine PlatformManager::LoadAuthData()
{
    // Without a stored user the identity stays as it is, and the routine goes on for a guest.
    if (const auto stored = GameIdentity::Load(&passedOver)) {
        AdoptUser(*stored);
        Log::Info(u"PlatformManager::loadAuthData AuthData loaded!"_s);
    }
    co_await NextFrame{};

    identity.RememberAsKnown();
    BaseStorage::Instance->LocalStorage.EnableLocalData();
    Log::Info(u"loadauthdata:: logging in"_s);
    // Set last, since `CheckHubSaves` waits for it and relies on the identity and the local
    // storage being ready.
    loggedIn = true;
}

void PlatformManager::AdoptUser(GameIdentity user)
{
    // Assigned first, because the lines below read the id through `UserId`. Nothing is written to
    // the device here: a loaded user is stored already, and `OnRegisterDone` saves a new one
    // itself.
    identity = std::move(user);
    isGuest = false;
    Tracking::Manager().SetUserId(UserId());
    inviteLink = std::make_unique<InviteLinkGenerator>(UserId(), with.Links, with.Sharing);
}

void PlatformManager::ResetInviteLink()
{
    if (inviteLink)
        inviteLink->ResetLink();
}

void PlatformManager::ForceNewUser(QString userId, QString password)
{
    with.Host.SuppressRewardAnimations();
    InvalidateUserId();
    if (userId.isEmpty()) {
        Log::Info(u"PlatformManager::ForceNewUser"_s);
        DeleteUser();
    } else {
        Log::Info(u"PlatformManager::ForceNewUser ForceChangeUser "_s + userId);
        // Both set and saved: `LoadAuthData` reads the user back from the device, and until then
        // the id in memory keeps `ShouldRegister` false although `isGuest` is set below.
        identity = {std::move(userId), std::move(password)};
        identity.Save();
        with.Host.BeginUserSwitch();
    }

    // Makes a `CheckHubSaves` that starts in the meantime wait until the new user is loaded.
    loggedIn = false;
    isGuest = true;
    ResetInviteLink();
    with.Host.ReinitGame();
    routines.Start(LoadAuthData());
}

void PlatformManager::ReplaceRefusedUser()
{
    // Where the identity file and its copy differed, the server tells which of the two it knows.
    if (passedOver && *passedOver != identity) {
        Log::Warning(u"PlatformManager::ReplaceRefusedUser The server does not know the copy of the identity, and its "
                     u"file is tried"_s);
        // `passedOver` is emptied in the same step, so a further refusal takes the path below,
        // unless loading finds a difference again.
        std::exchange(passedOver, std::nullopt)->Save();
        loggedIn = false;
        with.Host.ReinitGameKeepingWorkshop();
        // The server's records are this user's too, and come again.
        BaseStorage::Instance->LocalStorage.DropServerRecordsSetAside();
        routines.Start(LoadAuthData());
        return;
    }

    Log::Warning(u"PlatformManager::ReplaceRefusedUser The server does not know "_s + UserId()
                 + u", whose workshop goes on as a new player's"_s);
    with.Host.SuppressRewardAnimations();
    InvalidateUserId();
    // Takes the stored user away before `LoadAuthData` runs, which then finds none and goes on as
    // a guest.
    GameIdentity::SetAsideRefused();
    identity = {GameIdentity::NO_USER, QString()};
    loggedIn = false;
    isGuest = true;
    ResetInviteLink();
    with.Host.ReinitGameKeepingWorkshop();
    // Looked at after the game has been set up again: the player is told only if there is a game
    // on the device to go on with.
    if (BaseStorage::Instance->LocalStorage.CoreGame)
        GameIdentity::NoteRefusal();
    routines.Start(LoadAuthData());
}

void PlatformManager::DeleteUser()
{
    InvalidateUserId();
    with.Host.SuppressRewardAnimations();
    with.Host.ResetTutorial();
    // Cleared in memory as well as on the device, so `HasUser` is false at once and not only after
    // the next load.
    identity = {GameIdentity::NO_USER, QString()};
    GameIdentity::Delete();
    ResetInviteLink();
}

/// Links this device's user to a hub account that lacks it, or lets a guest go on with the account's newest save.
Routine PlatformManager::CheckHubSaves(KynUserPtr user)
{
    // The routine holds its own share of the account, so the saves read below stay valid even if
    // the hub replaces its user during the wait.
    co_await Until([this] { return loggedIn; });

    const QString gameId = KynRequests::GameId();
    // Both the id and the token must match; a save with this id but another token counts as not
    // listed.
    const bool isListed = std::ranges::any_of(user->SavesOf(gameId), [this](const KynGame& save) {
        return save.id == UserId() && save.authToken == GameAuthToken();
    });
    // A user that the account lacks is added to it, and a listed one is left alone. A guest is
    // switched to the newest save, if there is one, unless a refused user is waiting.
    if (!isListed && identity.HasUser()) {
        with.Hub.AddGame(UserId(), GameAuthToken(), std::nullopt, {});
    } else if ((isGuest || !identity.HasUser()) && !GameIdentity::Refused()) {
        // A workshop whose user was refused waits to become a new user, and is not thrown away for another save.
        if (const KynGame* newest = user->GetNewestSavegame(gameId))
            ForceNewUser(newest->id, newest->authToken);
    }
}

bool PlatformManager::ShouldRegister() const
{
    // Asked in each frame. `isRegistering` keeps a second request from going out while the first
    // is unanswered.
    return isGuest && !identity.HasUser() && !isRegistering && with.Host.HasTutorialProgressed()
        && Constants::Instance->Ready && HasGameServer();
}

void PlatformManager::RegisterWhenDue(float elapsed)
{
    if (!ShouldRegister())
        return;
    // The wait runs down only while registration is due. The frame that uses it up still returns,
    // and the request goes out in the next one.
    if (secondsToNextRegistration > 0) {
        secondsToNextRegistration -= elapsed;
        return;
    }
    // Set before the call, since an answer given at once would clear it, and setting it afterwards
    // would block registration for good.
    isRegistering = true;
    const QString name = Username();
    MetaManager::Instance->Register(u"Android"_s, DeviceId(), name.isNull() ? u"unnamed"_s : name,
                                    [this](bool success) { OnRegisterDone(success); });
}

void PlatformManager::OnRegisterDone(bool success)
{
    isRegistering = false;
    const auto registered = MetaManager::Instance->GetPlatformData();
    // A success without platform data counts as a failure too, for there is no user to adopt.
    if (!success || !registered) {
        Log::Warning(u"PlatformManager::onRegisterDone Failed to register"_s);
        // The waits are 5, 10, 20, 40, 80 and 160 seconds, then 300, as 320 is cut to the maximum.
        // The limit of 16 keeps the shift within an int, however many failures follow.
        secondsToNextRegistration =
            std::min(REGISTRATION_RETRY_SECONDS * static_cast<float>(1 << std::min(failedRegistrations, 16)),
                     REGISTRATION_RETRY_MAX_SECONDS);
        ++failedRegistrations;
        return;
    }
    failedRegistrations = 0;
    AdoptUser({registered->UserId, registered->AuthToken});
    Log::Info(u"PlatformManager::onRegisterDone Registered with "_s + UserId());
    // The new user is stored before the refused one is dropped, so that the device is not left
    // with neither if the game ends in between.
    identity.Save();
    GameIdentity::DropRefused();
    BaseStorage::Instance->LocalStorage.DropServerRecordsSetAside();
    // Without a hub account nothing is lost: when one arrives, `CheckHubSaves` finds this user
    // missing there and adds it.
    if (with.Hub.KynUser)
        with.Hub.AddGame(UserId(), GameAuthToken(), with.Host.GetVessaHubMetaData(), {});
}

} // namespace wrenfall
