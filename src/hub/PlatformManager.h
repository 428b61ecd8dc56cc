#pragma once

#include "engine/Singleton.h"
#include "engine/time/Routine.h"
#include "hub/GameIdentity.h"
#include "hub/signin/SignInRegistry.h"

namespace wrenfall {

class AccountHost;
class FirebaseManager;
class IAdProvider;
class InviteLinkGenerator;
class IPurchaseProvider;
class KynManager;
class LinkService;
class ShareSheet;
struct KynUser;

/// The one door to who the player is and to what the device offers: sign-in, videos, prices and invites.
/// It starts on its first frame.
class PlatformManager : public Singleton<PlatformManager> {
public:
    struct Collaborators {
        AccountHost& Host;
        KynManager& Hub;
        IAdProvider& Ads;
        IPurchaseProvider& Purchases;
        FirebaseManager& Messages;
        LinkService& Links;
        ShareSheet& Sharing;
        /// Adds the sign-in providers of this build.
        std::function<void(SignInRegistry&)> RegisterProviders;
    };

    explicit PlatformManager(Collaborators collaborators);
    ~PlatformManager();

    // Identity, in PlatformManagerIdentity.cpp

    /// The user on the game server; "0" for none.
    const QString& UserId() const { return identity.UserId; }
    const QString& GameAuthToken() const { return identity.AuthToken; }
    /// The identity has been loaded, be it a guest's.
    bool LoggedIn() const { return loggedIn; }
    bool IsGuest() const { return isGuest; }
    const QString& AdvertisingId() const { return advertisingId; }
    /// The push token; none until one has arrived.
    QString DeviceId() const;
    /// The player's name at the first social provider that is signed in; none without one.
    QString Username() const { return AuthProviders.Username(); }
    /// What friends are sent as the player's name: their own, or else "Player " and `ShortUserId`.
    QString UsernameForFriends() const;
    /// The start of the user id, by which a player without a name of their own is known.
    QString ShortUserId() const;

    /// Starts the game again as that user, or with an empty id as a guest.
    void ForceNewUser(QString userId, QString password);
    /// Forgets this device's user. `LoggedIn` and `IsGuest` stay as they are.
    void DeleteUser();
    /// The game server no longer knows this device's user. The workshop on the device goes on as a guest's, who
    /// registers it as a new user; until then the old user's files are kept aside. Where the identity file differed
    /// from its copy at the start, the file's user is tried first.
    void ReplaceRefusedUser();
    void InvalidateUserId();

    // Sign-in. Providers go by the keys in `AuthProviderKey`; an unknown key does nothing.

    SignInRegistry AuthProviders;
    /// A sign-in may have brought other saves within reach.
    Event<> OnNewerSaveGamesAvailable;

    QStringList ExistingAuthMethods() const { return AuthProviders.ExistingAuthMethods(); }
    bool HasWorkingAuthMethod() const { return !AuthProviders.IsEmpty(); }
    bool LoginStarted() const { return AuthProviders.LoginStarted(); }
    bool SyncInProgress() const { return AuthProviders.SyncInProgress(); }
    bool IsSignedInWithAuthMethod(const QString& key) const { return AuthProviders.IsSignedIn(key); }
    bool IsSignedInSocial() const { return AuthProviders.IsSignedIn(AuthProviders.ActiveAuthMethod()); }
    QString SignInIcon(const QString& key) const;
    std::vector<AuthenticationLoginMethod> GetAuthenticationLoginMethods();

    void SocialSignIn(const QString& key) { AuthProviders.SignIn(key); }
    void SocialSignOut(const QString& key) { AuthProviders.SignOut(key); }
    void RetryLoginAfterAuthFail() { AuthProviders.RetryLogin(); }
    void OnAchievements(const QString& key);
    void OnLeaderboards(const QString& key);
    /// At the provider that is signed in; without one, the answer is false.
    void ReportAchievementProgress(const QString& id, double percent, std::function<void(bool success)> answer);
    /// To the leaderboards of the signed-in game services.
    void ReportScore(const QString& leaderboardId, int value, std::function<void(bool success)> answer);
    /// The platform's game services know the player.
    bool HasGameServicesUser() const;
    /// None while no game services are signed in.
    SocialAuthProvider* GameServices() const;
    void InvokeOnNewerSaveGamesAvailable() { OnNewerSaveGamesAvailable.Raise(); }

    // Ads, in PlatformManagerAds.cpp. A null placement is the provider's default one.

    /// The placement draws on the premium inventory's allowance of videos.
    static bool ConsumesPremiumAd(const QString& placement);
    bool IsAdAvailableForPlacement(const QString& placement) const;
    /// A second call before the video ends takes the first one's place.
    void ShowAd(const QString& rewardName, const QString& placement, std::function<void(bool success)> callback);
    bool IsOfferWallAvailable() const;
    bool IsOfferWallPromoCapable() const;
    void OpenOfferWall();

    // Prices, by premium product name

    /// The text, and whether the store knows the price.
    std::pair<QString, bool> GetAsRealMoneyString(const QString& productId) const;
    QString GetAsRealMoneyDiffString(const QString& productId1, const QString& productId2) const;
    QString GetCurrency(const QString& productId) const;
    /// In millionths of the currency.
    qint64 GetPrice(const QString& productId) const;

    // Invites, sound and language

    /// None while there is no user.
    QString InviteLink() const;
    void InviteFriends(const QString& title, const QString& message, const QString& callToAction);
    void MuteAudioSources(bool mute);
    void SetLanguage(const QString& newLanguage);

private:
    struct RunningVideo {
        QString RewardName;
        std::function<void(bool)> Callback;
    };

    void Start();
    void RegisterProviders();
    void Update(float elapsed);

    Routine LoadAuthData();
    void AdoptUser(GameIdentity user);
    void ResetInviteLink();
    Routine CheckHubSaves(std::shared_ptr<const KynUser> user);
    bool ShouldRegister() const;
    void RegisterWhenDue(float elapsed);
    void OnRegisterDone(bool success);

    void OnAfterAd(bool success);

    Collaborators with;
    GameIdentity identity;
    /// The identity file's user, where its copy differed and was taken instead.
    std::optional<GameIdentity> passedOver;
    QString advertisingId;
    bool hasStarted = false;
    bool loggedIn = false;
    bool isGuest = true;
    bool isRegistering = false;
    float secondsToNextRegistration = 0;
    int failedRegistrations = 0;
    RunningVideo video;
    std::unique_ptr<InviteLinkGenerator> inviteLink;
    Subscription frames;
    Subscription hubUserChanged;
    Routines routines;
};

} // namespace wrenfall
