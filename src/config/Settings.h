#pragma once

#include "engine/Singleton.h"
#include "engine/Text.h"
#include "engine/data/Dictionary.h"
#include "engine/data/Record.h"

namespace wrenfall {

/// What differs between installations: hosts, ids and keys. A settings file may replace any default.
struct Settings {
    /// Turns on what only a developer wants.
    bool Development = false;
    /// No server at all, not even the built-in one.
    bool Offline = false;

    /// The server behind every host below that is left empty. `--backend` sets it, or else the built-in backend.
    QString BackendUrl;
    QString GameServerHost;
    QString TimeHost;
    QString RemoteConfigHost;
    QString HubHost;
    QString OfferWallHost;
    QString SignInHost;
    QString ServerAuthHost;
    /// The game servers on which events are tried out: for development, and for everyone else.
    QString EventTestDevelopmentHost;
    QString EventTestHost;

    /// The whole address of the game server's load operation; empty for the one beside the other operations.
    QString LoadUrl;
    bool UseTestEnvironment = false;
    /// Wins over `UseTestEnvironment`.
    bool UseEventTestServer = false;
    /// Saves go to the game server and never to the save file.
    bool ForceRemoteSave = false;
    /// Ends every hashed save. The game server must use the same, and changing it invalidates all save files.
    QString HashSeed = u"k7Wq2nVx9Lr4TzB6mJd"_s;
    /// The game's id at the sign-in service.
    qint64 SignInApplicationId = 482915730264;
    /// The game's key at the ad network, unless the constant "AdsAppKey" names one.
    QString DefaultAdsAppKey = u"00000000"_s;
    /// The game's keys at the two attribution services, and its ids at the push service.
    QString AttributionKey = u"W7RENF4LL2QX9KD5MZ8TB3HC6VJ1PS0A"_s;
    QString ConversionKey = u"w3Rn8Fq2LxT6mKd9ZbV4hc"_s;
    QString PushAppIdIos = u"wrenfall-ios"_s;
    QString PushAppIdAndroid = u"wrenfall-android"_s;

    /// Signs the offer wall's word that a player finished an offer. Its service and the game server share it.
    QString OfferWallSecret = u"Wf8oW4llS3cr7tQ2"_s;

    /// Marks the files that the hub client keeps on the device.
    QString HubSalt = u"WR3NF4LLHUB5ALT"_s;
    /// Where an invite leads, and the link service's domain that wraps it.
    QString InviteHost = u"http://invite.wrenfall.example"_s;
    QString LinkDomain = u"https://link.wrenfall.example"_s;
    /// The store entries to which an invite sends a friend who lacks the game.
    QString AndroidPackageName = u"example.wrenfall"_s;
    QString IosBundleId = u"example.wrenfall"_s;
    /// The store's details page, which takes the package name as its query's "id".
    QString StorePage = u"https://store.wrenfall.example/details"_s;
    /// Where letters to the support go when the build constants name no address.
    QString SupportAddress = u"support@wrenfall.example"_s;
    QString FeedbackAddress = u"feedback@wrenfall.example"_s;
    /// The maker's web site, under which lie the FAQ ("faq/") and the privacy statement; it ends in "/". Left empty,
    /// the backend's pages stand in for it.
    QString Website;
    /// Where the two invitations lead: to our other game, and to the players' community.
    QString CrossPromoLink = u"https://example.org/tidewright"_s;
    QString DiscordInviteLink = u"https://example.org/wrenfall/discord"_s;

    /// The user pool that keeps the accounts of e-mail and password: its host, its region, the game's client id there
    /// (26 lower-case letters and digits) and the pool's name (the 9-character end of its id), which every password
    /// proof includes. The local backend keeps a pool of the same name.
    QString UserPoolHost;
    QString UserPoolRegion = u"wren-1"_s;
    QString UserPoolClientId = u"4k7q2m9x1w8v3z6b5n0r2t7y4c"_s;
    QString UserPoolName = u"Wr3nF4llP"_s;

    /// For the local backend. Nothing in the game earns VIP points, so a hub account has those that it starts with.
    int NewAccountVipPoints = 0;
    /// For the local backend: the remote constants that differ from the game's own defaults.
    Dictionary<QString> RemoteConstants;

    /// The base address for one of the hosts above; empty when playing offline.
    QString Address(const QString& host) const { return Offline ? QString() : host.isEmpty() ? BackendUrl : host; }
    /// `Website`, or else the backend's pages; empty when there is neither.
    QString WebsiteAddress() const
    {
        if (!Website.isEmpty())
            return Website.endsWith(u'/') ? Website : Website + u'/';
        const QString backend = Address({});
        return backend.isEmpty() ? QString() : backend + u"/pages/"_s;
    }

    JSON_FIELDS(FIELD(Development), FIELD(Offline), FIELD(BackendUrl), FIELD(GameServerHost), FIELD(TimeHost),
                FIELD(RemoteConfigHost), FIELD(HubHost), FIELD(HubSalt), FIELD(InviteHost), FIELD(LinkDomain),
                FIELD(AndroidPackageName), FIELD(IosBundleId), FIELD(OfferWallHost), FIELD(OfferWallSecret),
                FIELD(SignInHost), FIELD(ServerAuthHost), FIELD(EventTestDevelopmentHost), FIELD(EventTestHost),
                FIELD(LoadUrl), FIELD(UseTestEnvironment), FIELD(UseEventTestServer), FIELD(ForceRemoteSave),
                FIELD(HashSeed), FIELD(SupportAddress), FIELD(FeedbackAddress), FIELD(Website), FIELD(CrossPromoLink),
                FIELD(DiscordInviteLink), FIELD(StorePage), FIELD(AttributionKey), FIELD(ConversionKey),
                FIELD(PushAppIdIos), FIELD(PushAppIdAndroid), FIELD(SignInApplicationId), FIELD(DefaultAdsAppKey),
                FIELD(UserPoolHost), FIELD(UserPoolRegion), FIELD(UserPoolClientId), FIELD(UserPoolName),
                FIELD(NewAccountVipPoints), FIELD(RemoteConstants))
};

/// Throws `Error`, naming the file and the fault; an unknown key is one.
Settings ReadSettingsFile(const QString& path);

/// The settings of the running game.
class GameSettings : public Settings, public Singleton<GameSettings> {
public:
    explicit GameSettings(Settings settings = {}) : Settings(std::move(settings)) {}
};

} // namespace wrenfall
