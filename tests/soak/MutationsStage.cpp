/*
 * Feeds randomly damaged files, server answers, deep links, web messages and requests to a running
 * game and its backend, and expects an error or a fallback each time. DamageAll first records real
 * traffic, which later serves as the raw material for damaged answers and requests, and then runs
 * the five phases in turn. Each phase takes its choices from one seeded Mutator, and after each
 * the backend's database is checked. The order matters: the file phase ends by starting the game
 * again for the phases that need it running, and the request phase quits it for good. Counts and
 * timings gather in maps that are printed at the end.
 */
#include "backend/BackendTest.h"
#include "backend/game/Player.h"
#include "backend/storage/Database.h"
#include "config/Constants.h"
#include "engine/Engine.h"
#include "engine/data/Json.h"
#include "engine/data/Packing.h"
#include "engine/io/Assets.h"
#include "hub/KynManager.h"
#include "hub/PlatformManager.h"
#include "hub/client/KynRequests.h"
#include "hub/signin/EmailAuthProvider.h"
#include "model/hub/KynLoginRequest.h"
#include "model/hub/KynOperationalRequest.h"
#include "model/records/MetaData.h"
#include "platform/ads/OfferWall.h"
#include "save/BaseStorage.h"
#include "save/UnbiasedTime.h"
#include "screens/hub/web/WebMessageBridge.h"
#include "screens/meta/MetaContext.h"
#include "shell/DrelMain.h"
#include "shell/Ingame.h"
#include "soak/Mutator.h"
#include "soak/Soak.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

#include <iostream>

#include <sys/socket.h>

namespace wrenfall {
namespace {

using soak::Mutator;

// Multiplied by the scale of the run before it is shared out: at a scale of 1 each slice gets
// 100000 / 10 = 10000.
constexpr int MUTATIONS = 100000;
/// The mutations are shared out among this many slices, each a test of its own with a seed of its own, so that the
/// slices run side by side in processes of their own. Each slice damages every kind of input.
constexpr int SLICES = 10;
/// Of every thousand: starts on damaged files, damaged answers to the game, deep links and web messages; the rest are
/// requests straight to the backend. A start costs a hundred times what a request does.
constexpr int FILE_SHARE = 5;
constexpr int ANSWER_SHARE = 40;
constexpr int LINK_SHARE = 250;
constexpr int MESSAGE_SHARE = 200;
/// Seconds of the game's clock in which a damaged start must be played or show its error.
constexpr double START_LIMIT = 90;
/// Past this a request to the backend counts as hung. Only a guard: nothing near it is ever expected.
constexpr int HANG_MS = 30000;

// The sign-up, the sign-in and both password requests use this one pair, so the account that the
// sign-up makes is the one that later requests find.
const QString MAIL = u"soak.player@example.org"_s;
const QString PASSWORD = u"Furnace#1888"_s;

/// Besides whatever the game has written by the time the files are damaged.
const QStringList LOCAL_FILES{u"save.dat"_s,           u"save.bak"_s,         u"meta.dat"_s,         u"inventory.dat"_s,
                              u"options.dat"_s,        u"preferences.json"_s, u"authdata.dat"_s,     u"campaigns.dat"_s,
                              u"campaigns.dat.hash"_s, u"vessahub.dat"_s,     u"vessahubAuth.dat"_s, u"tmstmp.dat"_s,
                              u"tracking.jsonl"_s,     u"meta.bak"_s,         u"inventory.bak"_s,    u"options.bak"_s};

/// Requests that end a player or an account go out as a stand-in's of their own, so that the others keep theirs.
const QStringList ENDING_ROUTES{u"/hardreset"_s, u"/live/delete"_s, u"/live/deletesavegame"_s};

// One request of the recorded traffic with the answer that the backend really gave to it.
struct Exchange {
    HttpRequest Request;
    HttpResponse Response;
};

/// A request of the game's, by what its address contains, and how to tell that the game has dealt with its answer.
struct GameRequest {
    // Compared with the end of a recorded path when a real answer is looked up, so "/live/delete"
    // does not pick the answer of "/live/deletesavegame".
    QString Piece;
    // Sends the request and returns a predicate to poll, frame by frame, until the game is done
    // with it. Each call makes a new predicate with a state of its own, so one entry can be run
    // many times.
    std::function<std::function<bool()>()> Run;
};

/// Segments of a path against those of a route, where "*" stands for any one.
bool Fits(const QString& route, const HttpRequest& request)
{
    const QString method = route.section(u' ', 0, 0);
    const QStringList wanted = route.section(u' ', 1).split(u'/');
    const QStringList given = QUrl(request.Url).path().split(u'/');
    const auto fits = [](const QString& want, const QString& give) { return want == give || want == u'*'; };
    return QString::fromLatin1(request.Method) == method && std::ranges::equal(wanted, given, fits);
}

/// Damaged input of every kind that reaches the game or the backend from outside. Each must end in an error or a
/// fallback: never a crash, a sanitizer's report, a hang, or a change to the server's record for a refused request.
class Mutations : public BackendTest {
protected:
    /// One slice: damaged files, answers, links, messages and requests, in the mix of their shares.
    void DamageAll();

    // At least one, so that a tiny run still touches every kind of input: of a total of 10000, 5
    // per mille are 50, while of a total of 5 they round to 0 and become 1.
    int Share(int perMille) const { return std::max(1, static_cast<int>(std::lround(total * perMille / 1000.0))); }

    // Null without a platform manager, or when its provider for e-mail is missing or of another
    // type. Callers take null as a request that has already ended.
    static EmailAuthProvider* Mail()
    {
        return PlatformManager::Instance
            ? dynamic_cast<EmailAuthProvider*>(PlatformManager::Instance->AuthProviders.Find(AuthProviderKey::EMAIL))
            : nullptr;
    }

    /// Ends when the game has sent a request that `piece` names, it has been answered, and a few frames have run; or
    /// when the game sent none, as it does without an account or once its tries are spent.
    std::function<bool()> Sending(const QString& piece, const std::function<void()>& send)
    {
        // Counted before sending, since earlier requests with the same piece are still on the
        // list; only a higher number proves that this call sent one.
        const size_t before = Http.Sent(piece).size();
        send();
        return [this, piece, before, frames = std::make_shared<int>(0)] {
            // Nothing sent so far: give up on the eleventh poll. The counter lives on the heap
            // because the predicate is copied as a std::function, and the copies must count
            // together. It is also shared by both branches, so polls spent waiting for the request
            // count towards the few frames after it.
            if (Http.Sent(piece).size() <= before)
                return ++*frames > 10;
            Http.Settle();
            return ++*frames > 3;
        };
    }

    // The callbacks share ownership of the flag with the predicate, so an answer that comes after
    // the wait has been given up still writes to living memory.
    static std::function<bool()> Until(const std::shared_ptr<bool>& ended)
    {
        return [ended] { return *ended; };
    }

    /// Every request of the game's own with an answer that it reads: the meta client, the queue of calls that take
    /// effect at once, saves, the hub, its campaigns, the network clock, the remote settings and the e-mail sign-in.
    std::vector<GameRequest> Asks()
    {
        // For calls that report success or failure through one callback. The result is ignored,
        // because a damaged answer may well fail; what counts is that the callback comes at all.
        const auto blocking = [](std::function<void(OnServerAnswerCallback)> call) {
            return [call] {
                auto ended = std::make_shared<bool>(false);
                call([ended](bool) { *ended = true; });
                return Until(ended);
            };
        };
        // For calls without a callback: they have ended when the storage has no queued calls left,
        // or when there is no game in progress to hold a queue.
        const auto queued = [](std::function<void()> call) {
            return [call] {
                call();
                return std::function<bool()>(
                    [] { return !Ingame::Instance || !Ingame::Instance->Storage.PendingNonBlockingCalls(); });
            };
        };
        // The flag starts out true without a mail provider, so the wait ends at once instead of
        // running into its limit.
        const auto mailed = [](std::function<void(EmailAuthProvider&, EmailAuthProvider::Done)> call) {
            return [call] {
                auto ended = std::make_shared<bool>(Mail() == nullptr);
                if (!*ended)
                    call(*Mail(), [ended] { *ended = true; });
                return Until(ended);
            };
        };
        const auto user = [](const std::function<void(KynManager::UserCallback)>& call) {
            return [call] {
                auto ended = std::make_shared<bool>(false);
                call([ended](const KynUserPtr&) { *ended = true; });
                return Until(ended);
            };
        };
        // RecordTraffic runs these from top to bottom, so the order carries meaning: the sign-up
        // precedes the sign-ins, and the two requests that delete a saved game or the whole
        // account stand last, where nothing after them needs what they remove.
        return {
            {u"/loadmeta"_s, blocking([](auto done) { Meta().Refresh(done); })},
            {u"/resetgame"_s, blocking([](auto done) { Meta().RollResetGame(CORE_GAME, 0, done); })},
            {u"/resetmeta"_s, blocking([](auto done) { Meta().ResetMeta(done, false, false); })},
            {u"/purchaseitem"_s, blocking([](auto done) {
                 PremiumManager::Instance->ConsumePremiumCurrency(
                     u"TimeWarp1|Default"_s, [done](const QString& error) { done(error.isEmpty()); });
             })},
            {u"/managefriends"_s, blocking([](auto done) {
                 // Without friends a made-up name still gets a request on its way.
                 const auto friends = Meta().GetFriends();
                 Meta().ManageFriend(u"Refresh"_s, friends && friends->Count() ? friends->begin()->first : u"x"_s,
                                     u"None"_s, done);
             })},
            {u"/updateboosterpack"_s, blocking([](auto done) {
                 // No pack, no request: the wait is ended here, as no answer would come to end it.
                 const auto packs = Meta().GetCurrentBoosterPacks();
                 if (!packs || packs->Count() == 0)
                     return done(false);
                 Meta().OpenBoosterPackReward(packs->begin()->second->UniqueId, 0, false, {}, done);
             })},
            // Only a refresh that succeeds answers.
            {u"/loadpremium"_s,
             [this] { return Sending(u"/loadpremium"_s, [] { PremiumManager::Instance->RefreshInventory(); }); }},
            {u"/mobile/load"_s,
             [] {
                 // Starts as ended when no game is in progress, since there is then no storage to
                 // load from.
                 auto ended = std::make_shared<bool>(!Ingame::Instance);
                 if (Ingame::Instance)
                     Ingame::Instance->Storage.Load([ended](auto&&...) { *ended = true; }, true);
                 return Until(ended);
             }},
            {u"/claimeventreward"_s, blocking([](auto done) { Meta().ClaimEventReward(false, done); })},
            {u"/saveoptions"_s, blocking([](auto done) {
                 if (const auto options = Meta().Options())
                     options->ChangedSinceSaveRemote = true;
                 Meta().SaveOptions(done);
             })},
            {u"/mobile/save"_s, blocking([](auto done) {
                 // A save that does not begin has to end the wait itself. The callback merely sets
                 // a flag, so being called twice would change nothing.
                 if (!DrelMain::Instance || !DrelMain::Instance->Saves.Save(true, done))
                     done(false);
             })},
            {u"/updateblueprint"_s, queued([] {
                 const auto blueprints = Meta().GetBlueprints();
                 if (blueprints && blueprints->Count())
                     Meta().UpgradeBlueprint(*blueprints->begin()->second, 1, 0);
             })},
            {u"/useitem"_s, queued([] { Meta().UseItem(CORE_GAME, u"TimeWarp1"_s, 1, 0); })},
            {u"/live/auth"_s, [this] { return Sending(u"/live/auth"_s, [] { KynManager::Instance->Login(true); }); }},
            {u"/live/campaigns"_s,
             [this] { return Sending(u"/live/campaigns"_s, [] { KynManager::Instance->GetNews(); }); }},
            {u"/live/addsavegame"_s, user([](auto done) {
                 KynManager::Instance->AddGame(UserId(), PlatformManager::Instance->GameAuthToken(), {}, done);
             })},
            {u"/live/updatesavegame"_s,
             [this] {
                 return Sending(u"/live/updatesavegame"_s, [] {
                     KynManager::Instance->UpdateGame(UserId(), {{u"level"_s, u"7"_s}});
                 });
             }},
            {u"/live/conversionvalue"_s,
             [] {
                 auto ended = std::make_shared<bool>(false);
                 KynManager::Instance->RequestConversionValue(0.5f, u"USD"_s, 1.5f, [ended](int) { *ended = true; });
                 return Until(ended);
             }},
            {u"/dev/time"_s, [this] { return Sending(u"/dev/time"_s, [] { UnbiasedTime::Instance->GetTime(); }); }},
            {u"/config"_s,
             [this] { return Sending(u"/config"_s, [] { Constants::Instance->RefreshRemoteConfig(); }); }},
            {u"/signup"_s,
             mailed([](EmailAuthProvider& mail, auto done) { mail.TrySignupRequest(MAIL, PASSWORD, done, done); })},
            {u"/initiateauth"_s, [] { return SignIn(); }},
            {u"/respondtoauthchallenge"_s, [] { return SignIn(); }},
            {u"/forgotpassword"_s,
             mailed([](EmailAuthProvider& mail, auto done) { mail.ForgotPassword(MAIL, done, done); })},
            {u"/confirmforgotpassword"_s, mailed([](EmailAuthProvider& mail, auto done) {
                 mail.ConfirmForgotPassword(MAIL, u"123456"_s, PASSWORD, done, done);
             })},
            {u"/index"_s,
             [] {
                 auto ended = std::make_shared<bool>(false);
                 Meta().GenericServerAuth(u"email"_s, UserId(), PlatformManager::Instance->GameAuthToken(), {},
                                          [ended](const QString&, bool) { *ended = true; });
                 return Until(ended);
             }},
            {u"/live/deletesavegame"_s, user([](auto done) { KynManager::Instance->DeleteGame(UserId(), done); })},
            {u"/live/delete"_s,
             [this] {
                 return Sending(u"/live/delete"_s, [] { KynManager::Instance->DeleteKynAccount([](bool) {}); });
             }},
        };
    }

    /// As the e-mail form does.
    static std::function<bool()> SignIn()
    {
        // Serves two entries of the list, as one sign-in can involve both requests; which of them
        // gets the damaged answer is up to the caller.
        auto ended = std::make_shared<bool>(Mail() == nullptr);
        if (*ended)
            return Until(ended);
        auto report = std::make_shared<Subscription>();
        *report = Mail()->OnAuthenticationFinished.Subscribe([ended](bool) { *ended = true; });
        Mail()->CurrentEmail = MAIL;
        Mail()->CurrentPassword = PASSWORD;
        PlatformManager::Instance->SocialSignIn(AuthProviderKey::EMAIL);
        // The predicate carries the subscription along, though it does not read it: the
        // subscription thus lives as long as the wait, and the event can still set the flag after
        // this method has returned.
        return [ended, report] { return *ended; };
    }

    /// Plays a little while every request and its answer are written down, and then asks each of the game's requests
    /// once. Those that end an account come last.
    void RecordTraffic()
    {
        Http.Between([this](const HttpRequest& request, HttpClient& loopback) {
            auto call = loopback.Begin(request);
            // Waits inside the hook, so that the answer exists when the pair is written down. The
            // loop keeps handling events, or the answer could not arrive.
            while (!call->Response)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            traffic.push_back({request, *call->Response});
            return call;
        });
        // The player owns something for the requests to act on: items for a use, a blueprint for
        // an upgrade, friends for a refresh. Without them several entries of Asks would end
        // without sending, and no real answer would be recorded for them.
        playerId = PlayAs({.Level = 7,
                           .Gems = 500,
                           .Lore = 5000,
                           .Items = {{u"TimeWarp1"_s, 3}, {u"TokenApprentice"_s, 3}},
                           .Blueprints = {{u"Bow"_s, 1, 1, 2}},
                           .Friends = 2,
                           .Event = u"Running"_s,
                           .Medals = 2});
        ASSERT_TRUE(Buy(u"TimeWarp1|Default"_s));
        Pass(5);
        for (const GameRequest& ask : Asks()) {
            // Undamaged requests have to end too. One that does not is reported without stopping,
            // so the remaining ones are still recorded.
            if (!PassUntil(ask.Run(), START_LIMIT))
                ADD_FAILURE() << "A sound " << ask.Piece.toStdString() << " found no end";
        }
        // The account was deleted last; a new one takes this player's save again.
        KynManager::Instance->Login(true);
        Pass(3);
        playerToken = PlatformManager::Instance->GameAuthToken();
        // A copy, because the requests built later need the id and the token of the account,
        // whatever becomes of the manager's own user.
        if (KynManager::Instance->KynUser)
            account = *KynManager::Instance->KynUser;

        // A newcomer's registration, on a device of its own.
        UseDevice(u"newcomer"_s);
        Play();
        bool registered = false;
        // The recorded registration is sent again by NewStandIn whenever a new player is needed.
        Meta().Register(u"Android"_s, u"soak-device"_s, u"unnamed"_s, [&](bool) { registered = true; });
        EXPECT_TRUE(PassUntil([&] { return registered; }, START_LIMIT));
        UseDevice(u"first"_s);
        Play();
        // The hook captures this fixture and would go on adding to the traffic; from here on the
        // record stays fixed, so later searches of it give the same results.
        Http.Between({});
        ASSERT_FALSE(traffic.empty());
    }

    QString Link()
    {
        // Empty without a platform manager; the links built from it below then have an empty
        // payload, which is one more odd input.
        const QString invite = PlatformManager::Instance ? PlatformManager::Instance->InviteLink() : QString();
        const QString links[] = {
            invite,
            Settings.LinkDomain + u'/'
                + QString::fromLatin1(
                    invite.toUtf8().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)),
            Settings.LinkDomain + u"/?link="_s + QString::fromLatin1(QUrl::toPercentEncoding(invite)),
            u"wrenfall://push?campaignId=c2&messageType=opened"_s,
            u"wrenfall://push?campaignId=c1&messageType=clicked"_s,
            u"wrenfall://push?campaignId=&messageType=received"_s,
            u"wrenfall://event"_s,
            Settings.InviteHost + u"/?UserId="_s + playerId,
            Settings.LinkDomain + u"/abcdef"_s,
        };
        // Links without a query, such as the one for an event, go to the byte damage below in any
        // case; those with one go there half the time.
        QUrl link(links[mutate.Below(std::size(links))]);
        // Either its bytes, or one value of its query.
        if (QUrlQuery query(link); mutate.Below(2) == 0 && !query.isEmpty()) {
            // Decoded, changed and encoded again, so the link stays well formed and the damage
            // gets past the parsing of the address: of "campaignId=c2" just "c2" changes, while
            // the key and the scheme stay.
            auto items = query.queryItems(QUrl::FullyDecoded);
            auto& [key, value] = items[static_cast<size_t>(mutate.Below(static_cast<int>(items.size())))];
            value = QString::fromUtf8(mutate.Mutate(value.toUtf8()));
            query.setQueryItems(items);
            link.setQuery(query);
            return link.toString();
        }
        return QString::fromUtf8(mutate.Bytes(link.toEncoded()));
    }

    bool IsSettledStart() const
    {
        // Settled means playing, asking for consent, or showing an error that has a text. An error
        // state without a text does not count, so such a start runs into its limit and is
        // reported.
        const DrelMain* main = DrelMain::Instance;
        // Without its preferences the game asks for the player's consent again, and waits for it.
        return main
            && (main->IsGameRunning() || main->State() == DrelMain::GameLoadingStates::Privacy
                || (main->State() == DrelMain::GameLoadingStates::Error && !main->ErrorMsg().isEmpty()));
    }

    void Fail(const QString& what)
    {
        // Reports the first 20 and merely counts the rest, so one common fault does not flood the
        // log. The failure is not a fatal one, so the loops that watch for fatal failures carry
        // on.
        if (++failures <= 20)
            ADD_FAILURE() << what.toStdString();
    }

    void DamagedFiles(int count)
    {
        // The game has to be down before its files are read, or it could write to them between the
        // copy and the damage.
        Quit();
        QDir folder(Folder.path());
        std::map<QString, QByteArray> originals;
        for (const QString& name : folder.entryList(QDir::Files))
            originals[name] = DataFolder(Folder.path(), Clock).Read(name).value_or(QByteArray());
        // Starts with names that the game may not have written yet. Such a file has no original,
        // so it is made from the damage of an empty one.
        QStringList names = LOCAL_FILES;
        for (const auto& [name, bytes] : originals) {
            if (!names.contains(name))
                names << name;
        }
        for (int run = 0; run < count && !HasFatalFailure(); ++run) {
            // Every run starts from the same files: whatever the run before left is removed,
            // including files it added, and the originals are written back. The damage therefore
            // never piles up from run to run.
            for (const QString& name : folder.entryList(QDir::Files))
                folder.remove(name);
            for (const auto& [name, bytes] : originals)
                DataFolder(Folder.path(), Clock).Write(name, bytes);
            const QString& name = names[mutate.Below(static_cast<int>(names.size()))];
            const QByteArray original = originals.contains(name) ? originals[name] : QByteArray();
            // Covers the save and its backup. Half of their damage goes through RehashedSave,
            // which is given the game's hash seed, and half is plain damage like that of the other
            // files.
            const bool isSave = name.startsWith(u"save");
            const QByteArray damaged = isSave && mutate.Below(2) == 0 ? mutate.RehashedSave(original, Settings.HashSeed)
                                                                      : mutate.Mutate(original);
            DataFolder(Folder.path(), Clock).Write(name, damaged);
            ++counts["files"];

            // The start also gets a damaged link, so a start that does not settle may owe it to
            // the link as well as to the file named in the report.
            const QString link = Link();
            Start(link);
            if (!PassUntil([this] { return IsSettledStart(); }, START_LIMIT, 0.25f))
                Fail(Format(u"A damaged {0} left the start in {1}", name, DrelMain::Instance->State()));
            Kill();
        }
        for (const QString& name : folder.entryList(QDir::Files))
            folder.remove(name);
        for (const auto& [name, bytes] : originals)
            DataFolder(Folder.path(), Clock).Write(name, bytes);
        // The later phases send requests through a running game, which starts here on its
        // undamaged files.
        Play();
    }

    /// Answers in the backend's place with a damaged copy of a real answer, then asks what the game would.
    void DamagedAnswers(int count)
    {
        const std::vector<GameRequest> asks = Asks();
        for (int run = 0; run < count && !HasFatalFailure(); ++run) {
            const GameRequest& ask = asks[static_cast<size_t>(mutate.Below(static_cast<int>(asks.size())))];
            // The first recorded success for this request. Damage to a real answer leaves most of
            // its structure in place and so gets deeper into the game's reading than random bytes
            // would; without a recorded one, an empty object stands in.
            const auto real = std::ranges::find_if(traffic, [&](const Exchange& seen) {
                return QUrl(seen.Request.Url).path().endsWith(ask.Piece) && seen.Response.Code == 200;
            });
            HttpResponse damaged = real != traffic.end() ? real->Response : HttpResponse{.Code = 200, .Body = "{}"};
            damaged.Body = mutate.Mutate(damaged.Body);
            // One answer in ten also gets another status, so damaged bodies are read both as
            // successes and as refusals, among them successes other than 200.
            if (mutate.Below(10) == 0)
                damaged.Code = std::array{201, 204, 301, 400, 401, 403, 404, 409, 500, 503}[mutate.Below(10)];
            Http.On(ask.Piece, damaged.Code, damaged.Body);
            ++counts["answers"];
            ++answered[ask.Piece];
            lastAnswers.append(
                Format(u"{0} {1} {2}", ask.Piece, damaged.Code, QString::fromUtf8(damaged.Body.left(60))));
            // Recovery is checked after every 50 runs and clears the list, so 50 entries cover all
            // the answers since the last check.
            if (lastAnswers.size() > 50)
                lastAnswers.removeFirst();

            if (!PassUntil(ask.Run(), START_LIMIT, 0.5f))
                Fail(Format(u"No end to a damaged answer of {0}: {1}", ask.Piece,
                            QString::fromUtf8(damaged.Body.left(200))));
            // The prepared answer must be gone before the next run or the recovery check, which
            // both count on the backend itself to answer.
            Http.Forget(ask.Piece);
            // What a damaged answer left behind must not keep the next sound one from working.
            if (run % 50 == 49)
                ExpectRecovery();
        }
    }

    void ExpectRecovery()
    {
        // Lets requests that are still under way finish, so they do not mix with the refresh.
        Pass(2);
        // Clears the list on leaving, whichever way that is, and so after the report below has
        // used it.
        const auto forget = qScopeGuard([this] { lastAnswers.clear(); });
        if (!IsSettledStart() || !Refresh()) {
            const std::vector<HttpRequest> refreshes = Http.Sent(u"/loadmeta"_s);
            // Sends the last refresh once more, past the game and straight to the backend. If the
            // server answers it well, the trouble lies in the state of the game; if it refuses,
            // the address and headers in the report show what it was asked.
            const HttpResponse again = refreshes.empty() ? HttpResponse() : AskBackend(refreshes.back());
            Fail(Format(
                u"After damaged answers, a sound refresh failed, in {0} with \"{1}\"; the server answers it {2} "
                u"{3}; after {4}",
                DrelMain::Instance ? static_cast<int>(DrelMain::Instance->State()) : -1, MetaManager::CurrentError(),
                again.Code,
                QString::fromUtf8(again.Body.left(300)) + u" to "_s
                    + (refreshes.empty()
                           ? QString()
                           : refreshes.back().Url.left(300) + u' ' + ToJsonText(refreshes.back().Headers).left(300)),
                lastAnswers.join(u", ")));
        }
        // The hub has an account and a state of its own, so a refresh of the player's data that
        // works proves nothing about it.
        if (KynManager::Instance) {
            KynManager::Instance->Login(false);
            if (!PassUntil([] { return KynManager::Instance->KynIsReady; }, START_LIMIT))
                Fail(u"After damaged answers, a sound login at the hub failed"_s);
        }
        // An error screen counts as settled above, but the next damaged answers need a game in
        // play, so the game is started anew.
        if (!DrelMain::Instance || !DrelMain::Instance->IsGameRunning()) {
            Kill();
            Play();
        }
    }

    void DamagedLinks(int count)
    {
        for (int run = 0; run < count && !HasFatalFailure(); ++run) {
            // Raised directly as an event, up to a hundred between two frames, so links also
            // arrive before the game has dealt with the ones before them.
            Engine::Instance->DeepLinkActivated.Raise(Link());
            ++counts["links"];
            if (run % 100 == 0)
                Frame();
        }
        Pass(1);
    }

    void DamagedMessages(int count)
    {
        WebMessageBridge bridge;
        const QUrl page(Server.Url() + u"/pages/promotion.html"_s);
        // Tells the bridge which page it shows. Nine messages in ten name this page as their
        // source and the tenth a damaged address, so both the matching and the foreign source are
        // tried.
        bridge.setProperty("loadedUrl", page);
        const QByteArray messages[] = {
            R"({"path": "transaction", "args": {"transactionId": "TimeWarp1", "buy": "true", "consume": "true", "amount": "1"}})",
            R"({"path": "transaction", "args": {"transactionId": "TimeWarp1", "buy": "true", "consume": "true", "quit": "true"}})",
            R"({"path": "transaction", "args": {"transactionId": "BoosterPack1", "buy": "true", "consume": "false", "amount": "2"}})",
            R"({"path": "transaction", "args": {"transactionId": "SpeedBoost1", "buy": "false", "consume": "true"}})",
            R"({"path": "close", "args": {"quit": "true"}})",
            R"({"path": "open", "args": {"url": "https://example.org/"}})",
        };
        for (int run = 0; run < count && !HasFatalFailure(); ++run) {
            const QByteArray damaged = mutate.Mutate(messages[mutate.Below(std::size(messages))]);
            const QUrl source = mutate.Below(10) == 0 ? QUrl(QString::fromUtf8(mutate.Bytes(page.toEncoded()))) : page;
            // Of twenty runs, on the average one opens a damaged address, one mutes or unmutes,
            // and eighteen deliver the message.
            switch (mutate.Below(20)) {
            case 0: WebMessageBridge::openOutside(QUrl(QString::fromUtf8(mutate.Bytes(page.toEncoded())))); break;
            case 1: WebMessageBridge::muteGame(mutate.Below(2) == 0); break;
            // The prefix stays whole, so the damage falls on the JSON behind it.
            default: bridge.receive(WebMessageBridge::PREFIX + QString::fromUtf8(damaged), source);
            }
            ++counts["messages"];
            if (run % 50 == 0)
                Frame();
        }
        // The last random call may have left the game muted.
        WebMessageBridge::muteGame(false);
        Pass(3);
    }

    HttpResponse AskBackend(const HttpRequest& request)
    {
        const auto call = Http.Begin(request);
        const QDeadlineTimer hang(HANG_MS);
        // Waits in steps of at most 100 ms; without that bound a silent backend would keep the
        // loop from ever looking at the deadline.
        while (!call->Response && !hang.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        if (!call->Response) {
            Fail(u"The backend hung on "_s + request.Url);
            return {};
        }
        return *call->Response;
    }

    /// The request as it goes over the wire, damaged there: a request line, headers or a length that no client of ours
    /// would send. Then the backend must answer, or close the connection once this side has closed its own.
    HttpResponse AskBackendRaw(const HttpRequest& request)
    {
        const QUrl url(request.Url);
        // The request line and the headers as far as all the variants share them. The blank line
        // that ends the head is left to each variant, since each adds a length, an encoding or a
        // filler first.
        QByteArray head = request.Method + ' ' + url.path(QUrl::FullyEncoded).toUtf8()
            + (url.hasQuery() ? '?' + url.query(QUrl::FullyEncoded).toUtf8() : QByteArray()) + " HTTP/1.1\r\n";
        head += "Host: 127.0.0.1\r\n";
        for (const auto& [name, value] : request.Headers)
            head += name.toUtf8() + ": " + value.toUtf8() + "\r\n";
        static const QByteArray lengths[] = {"-1", "99999999999999999999", "abc", "0", "5", "1e3", ""};
        QByteArray wire;
        // Three variants get one case in five each, and damage to random bytes of a well-formed
        // request gets the other two.
        switch (mutate.Below(5)) {
        case 0:
            // Even the plain numbers seldom suit the body: with "5" and a body of 40 bytes, 35
            // bytes are left over and can be taken for the start of another request.
            wire = head + "Content-Length: " + lengths[mutate.Below(std::size(lengths))] + "\r\n\r\n" + request.Body;
            break;
        case 1: {
            // Chunks whose sizes lie.
            const QByteArray chunk = request.Body.left(mutate.Below(static_cast<int>(request.Body.size()) + 1));
            static const QByteArray sizes[] = {"ffffffffffffffff", "-5", "zz", "0", "10"};
            // Sizes are hexadecimal, so "10" promises 16 bytes. With a chunk of 4 bytes only 11
            // follow, the closing lines included, and the server waits for more until this side
            // closes.
            wire = head + "Transfer-Encoding: chunked\r\n\r\n" + sizes[mutate.Below(std::size(sizes))] + "\r\n" + chunk
                + "\r\n0\r\n\r\n";
            break;
        }
        // A single header of 1 KiB to 1 MiB: the shift runs from 10 to 20.
        case 2: wire = head + "X-Filler: " + QByteArray(1 << (10 + mutate.Below(11)), 'h') + "\r\n\r\n"; break;
        default:
            wire = mutate.Bytes(head + "Content-Length: " + QByteArray::number(request.Body.size()) + "\r\n\r\n"
                                + request.Body);
        }

        QTcpSocket socket;
        socket.connectToHost(url.host(), static_cast<quint16>(url.port()));
        // One deadline for writing and reading together; connecting has its own wait of the same
        // length.
        const QDeadlineTimer hang(HANG_MS);
        if (!socket.waitForConnected(HANG_MS)) {
            Fail(u"The backend took no connection"_s);
            return {};
        }
        socket.write(wire);
        // The socket first buffers what it is given, and the shutdown below goes to the system
        // past that buffer, so all of it must be written out by then. A backend that hangs up
        // early ends the loop as well.
        while (socket.bytesToWrite() > 0 && socket.state() == QAbstractSocket::ConnectedState && !hang.hasExpired())
            socket.waitForBytesWritten(100);
        ::shutdown(static_cast<int>(socket.socketDescriptor()), SHUT_WR);
        QByteArray answer;
        // With the sending half closed the backend sees the end of the input, so it cannot wait
        // for promised bytes for good. Reading goes on until it closes its own half.
        while (socket.state() == QAbstractSocket::ConnectedState && !hang.hasExpired()) {
            socket.waitForReadyRead(100);
            answer += socket.readAll();
        }
        answer += socket.readAll();
        // Still connected means that the deadline ended the loop.
        if (socket.state() == QAbstractSocket::ConnectedState) {
            Fail(u"The backend held on to a connection that damaged bytes reached: "_s
                 + QString::fromUtf8(wire.left(120).toPercentEncoding(" :/?&=")));
            return {};
        }
        if (!answer.isEmpty() && !answer.startsWith("HTTP/1.1 "))
            Fail(u"The backend answered damaged bytes with no HTTP: "_s + QString::fromUtf8(answer.left(80)));
        // Damaged bytes may hold more than one request, each answered in turn. An answer can also be lost: a server
        // that hangs up with bytes of ours unread resets the connection, and the reset drops what it had sent.
        int code = 0;
        for (qsizetype at = answer.indexOf("HTTP/1.1 "); at >= 0; at = answer.indexOf("\r\nHTTP/1.1 ", at + 1)) {
            const int status = answer.mid(answer.indexOf(' ', at) + 1, 3).toInt();
            // A 200 anywhere wins, otherwise the last status stays: 400 then 200 gives 200, and
            // 400 then 404 gives 404. The caller accepts a changed record for a 200, and one
            // granted request among several is enough to change it.
            if (code != 200)
                code = status;
        }
        return {.Code = code, .Body = answer.mid(answer.indexOf("\r\n\r\n") + 4)};
    }

    /// What a refused request must leave as it was.
    QString RecordText()
    {
        // As text, so one comparison covers every field that is written out. A player who cannot
        // be read gives an empty text, and one who vanishes therefore shows as a change.
        try {
            return ToJsonText(Server.PlayerRecord(playerId));
        } catch (const Error&) {
            return {};
        }
    }

    /// A real request for every route of the backend: the one the game sent, the same at another stage of the game
    /// server, or else one made as the game's would be.
    std::map<QString, HttpRequest> RequestsOfEveryRoute()
    {
        std::map<QString, HttpRequest> requests;
        // Points into the traffic, which must not grow while the result is in use.
        const auto seen = [&](const QString& route) -> const HttpRequest* {
            const auto found =
                std::ranges::find_if(traffic, [&](const Exchange& exchange) { return Fits(route, exchange.Request); });
            return found != traffic.end() ? &found->Request : nullptr;
        };
        const Dictionary<QString> player{
            {u"userid"_s, playerId}, {u"gameauthtoken"_s, playerToken}, {u"Content-Type"_s, u"application/json"_s}};
        const KynOperationalRequest operational{account.authToken, account.id, KynRequests::GameId()};
        const auto made = [&](const QByteArray& method, const QString& path, const QByteArray& body = {}) {
            return HttpRequest{method, Server.Url() + path, player, body};
        };
        // The name, without its folders, of the first asset with that ending; empty when there is
        // none.
        const auto first = [](const QString& prefix, const QString& suffix) {
            const QStringList files = Assets::List(prefix);
            const auto found = std::ranges::find_if(files, [&](const QString& file) { return file.endsWith(suffix); });
            return found != files.end() ? found->section(u'/', -1) : QString();
        };
        // For routes that the recorded game may not have used. A recorded request goes first, so
        // an entry here is a fallback.
        const std::map<QString, HttpRequest> madeByHand{
            {u"GET /images/*"_s,
             made("GET", u"/images/"_s + first(u"hub/"_s, u".svg"_s).replace(u".svg"_s, u".png"_s))},
            {u"GET /pages/*"_s, made("GET", u"/pages/promotion.html"_s)},
            {u"GET /pages/faq/*"_s, made("GET", u"/pages/faq/"_s + first(u"hub/pages/faq/"_s, u".html"_s))},
            {u"POST /offerwall/*/complete"_s,
             made("POST",
                  Format(u"/offerwall/wrenfall/complete?uid={0}&sig={1}", playerId,
                         OfferCompletionSignature(u"wrenfall"_s, playerId, GameSettings::Instance->OfferWallSecret)))},
            {u"POST /mobile/gamecenterauth"_s,
             made("POST", u"/mobile/gamecenterauth"_s,
                  R"({"GameCenterId": "G:1", "IdentityId": "", "AuthToken": ")" + PackText(u"proof"_s).toUtf8()
                      + "\"}")},
            {u"POST /dev/google"_s,
             made("POST", u"/dev/google"_s,
                  R"({"authCode":"code", "idToken":"token", "gameId": "drel", "applicationId": 1})")},
            {u"POST /live/deletesavegame"_s,
             made("POST", u"/live/deletesavegame"_s, ToJsonText(KynDeleteGameRequest{operational, playerId}).toUtf8())},
            {u"POST /live/delete"_s, made("POST", u"/live/delete"_s, ToJsonText(operational).toUtf8())},
            {u"POST /mobile/hardreset"_s, made("POST", u"/mobile/hardreset"_s, R"({Version: "1.0"})")},
        };
        for (const QString& route : Server.Routes()) {
            const QString path = route.section(u' ', 1);
            const QString stage = path.section(u'/', 1, 1);
            // For "POST /dev/hardreset" the stage is "dev" and this is "POST /mobile/hardreset",
            // so one request made for mobile serves the other stages too.
            const QString onMobile = route.section(u' ', 0, 0) + u" /mobile/"_s + path.section(u'/', 2);
            // The same operation under another first segment: another stage of the game server, or another host.
            const auto elsewhere = std::ranges::find_if(traffic, [&](const Exchange& exchange) {
                const QString given = QUrl(exchange.Request.Url).path();
                // Past the first segment the paths must be the same letter for letter. That keeps
                // out routes with a "*" further on, which Fits alone would match with some
                // unrelated file.
                return Fits(route.section(u' ', 0, 0) + u" /*/"_s + path.section(u'/', 2), exchange.Request)
                    && given.section(u'/', 2) == path.section(u'/', 2);
            });
            if (const HttpRequest* request = seen(route)) {
                requests[route] = *request;
                ++counts["routes recorded"];
            } else if (elsewhere != traffic.end()) {
                HttpRequest request = elsewhere->Request;
                const QString given = QUrl(request.Url).path();
                // Swaps the first segment: a recorded "/mobile/save" becomes "/dev/save" for the
                // stage "dev".
                request.Url.replace(given.section(u'/', 0, 1) + u'/', u'/' + stage + u'/');
                requests[route] = request;
                ++counts["routes recorded under another stage"];
            } else if (madeByHand.contains(route) || madeByHand.contains(onMobile)) {
                HttpRequest request = madeByHand.at(madeByHand.contains(route) ? route : onMobile);
                request.Url.replace(u"/mobile/"_s, u'/' + stage + u'/');
                requests[route] = request;
                ++counts["routes made"];
            } else {
                // A route added to the backend fails here until the game is made to send it or a
                // request for it is added to those made by hand.
                Fail(u"No request of the game's reaches "_s + route);
            }
        }
        return requests;
    }

    /// A new player and a new account, for the requests that end them.
    void NewStandIn()
    {
        // The same registration sent again yields the new player.
        const auto registered = std::ranges::find_if(traffic, [](const Exchange& seen) {
            return seen.Request.Url.contains(u"/register"_s) && seen.Response.Code == 200;
        });
        if (registered != traffic.end()) {
            const HttpResponse answer = AskBackend(registered->Request);
            try {
                const auto meta = FromJsonText<MetaData>(UnpackText(QString::fromUtf8(answer.Body.trimmed())));
                // An answer without this part, or one that cannot be read, leaves the previous id
                // and token in place.
                if (meta.Platform) {
                    standIn.PlayerId = meta.Platform->UserId;
                    standIn.Token = meta.Platform->AuthToken;
                }
            } catch (const Error&) {
            }
        }
        // Signs in without naming an account, and takes the id and token from the answer.
        const HttpResponse login =
            AskBackend({"POST", Server.Url() + u"/live/auth"_s, {{u"Content-Type"_s, u"application/json"_s}}, "[]"});
        try {
            const auto account = FromJsonText<KynUser>(QString::fromUtf8(login.Body));
            standIn.AccountId = account.id;
            standIn.AccountToken = account.authToken;
        } catch (const Error&) {
        }
        standIn.IsUsed = false;
    }

    /// The request as the stand-in's, where it would end the player or the account.
    void AsStandIn(HttpRequest& request)
    {
        if (std::ranges::none_of(ENDING_ROUTES, [&](const QString& route) { return request.Url.contains(route); }))
            return;
        // Replaced when next needed rather than right after its end, so a run of refused requests
        // goes on using the same one.
        if (standIn.IsUsed)
            NewStandIn();
        if (request.Headers.Contains(u"userid"_s)) {
            request.Headers[u"userid"_s] = standIn.PlayerId;
            request.Headers[u"gameauthtoken"_s] = standIn.Token;
        }
        // Without an account at the hub there is no id or token to look for in the body.
        if (!account.id.isEmpty()) {
            request.Body.replace(account.id.toUtf8(), standIn.AccountId.toUtf8());
            request.Body.replace(account.authToken.toUtf8(), standIn.AccountToken.toUtf8());
        }
        request.Body.replace(playerId.toUtf8(), standIn.PlayerId.toUtf8());
    }

    void DamagedRequests(int count)
    {
        std::vector<HttpRequest> requests;
        for (const auto& [route, request] : RequestsOfEveryRoute())
            requests.push_back(request);
        // With the game gone, a change to the player's record between two reads comes from the
        // request sent in between.
        Quit();
        NewStandIn();

        // A second connection sees every commit of the backend's as a new data version, which costs next to nothing
        // to ask; the player's record is read only when something was written.
        backend::Database watcher(Server.DatabasePath());
        const auto version = [&] { return watcher.FindValue("PRAGMA data_version"); };
        QString record = RecordText();
        for (int run = 0; run < count && !HasFatalFailure(); ++run) {
            HttpRequest request = requests[static_cast<size_t>(mutate.Below(static_cast<int>(requests.size())))];
            // The backend draws each picture anew, which takes ten times as long as any other answer.
            if (request.Url.contains(u"/images/") && mutate.Below(10) != 0)
                request = requests[static_cast<size_t>(mutate.Below(static_cast<int>(requests.size())))];
            // Goes before the damage, because it finds the ids in the body by their exact text.
            AsStandIn(request);
            Damage(request);
            ++counts["requests"];
            const QString before = version();
            QElapsedTimer took;
            took.start();
            // One request in twenty is damaged a second time on the wire, on top of the damage it
            // already has.
            const bool isRaw = mutate.Below(20) == 0;
            counts[isRaw ? "requests damaged on the wire" : "requests damaged in the client"] += 1;
            const HttpResponse answer = isRaw ? AskBackendRaw(request) : AskBackend(request);
            // Grouped by the first two segments, so all pages of the FAQ count as "/pages/faq".
            // The cut at 40 characters is for damaged paths, which can have a segment of 3000.
            routeMs[QUrl(request.Url).path().section(u'/', 0, 2).left(40)] += took.elapsed();
            // An error of the server's is tallied and printed at the end, not failed: it is an
            // answer, and the record is still compared below.
            if (answer.Code == 500)
                ++serverFailures[QUrl(request.Url).path() + u" "_s + answer.Text().left(80)];
            if (answer.Code == 200 && std::ranges::any_of(ENDING_ROUTES, [&](const QString& route) {
                    return request.Url.contains(route);
                }))
                standIn.IsUsed = true;
            // No commit, so the record cannot have changed and need not be read.
            if (version() == before)
                continue;
            // Renewed after every commit, granted ones included, so each request is measured
            // against the state just before it and not against the start.
            const QString earlier = std::exchange(record, RecordText());
            // Without an answer nobody can tell whether the request was granted.
            if (answer.Code != 200 && answer.Code != 0 && record != earlier)
                Fail(Format(u"{0} answered {1} and changed the player's record", request.Url, answer.Code));
        }
        std::cout << "Mutations: " << requests.size() << " routes of the backend\n";
    }

    void Damage(HttpRequest& request)
    {
        // Cases 0 to 5 take one request in ten each, and the body gets the remaining four.
        switch (mutate.Below(10)) {
        case 0: {
            auto header = request.Headers.begin();
            if (header == request.Headers.end())
                break;
            std::advance(header, mutate.Below(static_cast<int>(request.Headers.Count())));
            header->second = QString::fromUtf8(mutate.Bytes(header->second.toUtf8()));
            break;
        }
        case 1: {
            static const QString names[] = {u"userid"_s, u"gameauthtoken"_s, u"Content-Type"_s, u"vessahubid"_s};
            const QString& name = names[mutate.Below(std::size(names))];
            // Either removed or damaged. A header that the request lacks is damaged from an empty
            // value and so may be added.
            if (mutate.Below(2) == 0)
                request.Headers.Remove(name);
            else
                request.Headers[name] = QString::fromUtf8(mutate.Bytes(request.Headers.ValueOr(name).toUtf8()));
            break;
        }
        case 2: {
            QUrl url(request.Url);
            url.setQuery(QString::fromUtf8(mutate.Bytes(url.query().toUtf8())));
            request.Url = url.toString();
            break;
        }
        case 3: {
            static const QByteArray methods[] = {"GET", "PUT", "POST", "DELETE", "PATCH", "OPTIONS"};
            request.Method = methods[mutate.Below(std::size(methods))];
            break;
        }
        case 4: {
            // Somebody else's id with this player's token, or the other way round.
            const QString ids[] = {standIn.PlayerId, playerId, u"NPC_1"_s, QString(), u"../players"_s};
            request.Headers[mutate.Below(2) == 0 ? u"userid"_s : u"gameauthtoken"_s] =
                ids[mutate.Below(std::size(ids))];
            break;
        }
        case 5: {
            QUrl url(request.Url);
            QStringList segments = url.path().split(u'/');
            // The path starts with a slash, so its first segment is empty and is skipped:
            // "/mobile/save" has three segments, and the index is 1 or 2.
            const qsizetype at = 1 + mutate.Below(static_cast<int>(segments.size()) - 1);
            static const QString odd[] = {u".."_s, u"%2e%2e"_s, QString(), u"*"_s, QString(3000, u'a')};
            segments[at] = mutate.Below(2) == 0 ? odd[mutate.Below(std::size(odd))]
                                                : QString::fromUtf8(mutate.Bytes(segments[at].toUtf8()));
            url.setPath(segments.join(u'/'));
            request.Url = url.toString();
            break;
        }
        default: request.Body = mutate.Mutate(request.Body);
        }
    }

    /// What no sequence of requests may leave in the backend's database.
    void ExpectSoundDatabase(const char* after)
    {
        Http.Settle();
        backend::Database database(Server.DatabasePath());
        // SQLite answers a whole database with the single row "ok", and the foreign key check
        // below lists one row for each violation.
        EXPECT_EQ(database.FindValue("PRAGMA integrity_check"), u"ok"_s) << after;
        EXPECT_TRUE(database.Run("PRAGMA foreign_key_check").empty()) << after;
        EXPECT_EQ(database.FindValue("SELECT count(*) FROM accounts WHERE vip_points < 0"), u"0"_s) << after;
        int faulty = 0;
        for (const auto& row : database.Run("SELECT id, record FROM players")) {
            try {
                const auto player = FromJsonText<backend::Player>(row.at(1));
                const auto negative = [](const auto& counts) {
                    return std::ranges::any_of(counts, [](const auto& entry) { return entry.second < 0; });
                };
                // The id inside the record has to match its row, and no gems, lore, tokens or
                // items may fall below zero: damaged amounts must not have turned a charge into a
                // debt. A record that cannot be read skips this test and counts as faulty too.
                if (player.Id == row.at(0) && player.Inventory.PremiumCurrency >= 0 && player.CurrentLore >= 0
                    && player.AlltimeLore >= 0 && !negative(player.Tokens) && !negative(player.Inventory.ItemInventory))
                    continue;
            } catch (const Error&) {
            }
            // Three examples for each check are enough, as one fault tends to spoil many players.
            if (++faulty <= 3)
                ADD_FAILURE() << "After the " << after
                              << ", a player's record is unsound: " << row.at(1).left(300).toStdString();
        }
    }

    // Seeded by the name of the test, so each slice draws its own sequence.
    Mutator mutate{soak::SeedOf(testing::UnitTest::GetInstance()->current_test_info()->name())};
    // At least 5, one for each kind of input: with the least share of one each, the first four
    // phases leave one for the requests.
    int total = std::max(5, static_cast<int>(std::lround(MUTATIONS* soak::Scale() / SLICES)));
    QString playerId;
    QString playerToken;
    KynUser account;
    struct {
        QString PlayerId;
        QString Token;
        QString AccountId;
        QString AccountToken;
        // True until NewStandIn has filled the fields, so empty ids count as spent.
        bool IsUsed = true;
    } standIn;
    std::vector<Exchange> traffic;
    std::map<std::string, int> counts;
    std::map<QString, int> answered;
    /// Since the last recovery, for its failure's report.
    QStringList lastAnswers;
    std::map<QString, int> serverFailures;
    std::map<QString, qint64> routeMs;
    int failures = 0;
};

void Mutations::DamageAll()
{
    QElapsedTimer timer;
    timer.start();
    // Without recorded traffic the later phases have nothing to damage, so a fatal failure ends
    // the slice here.
    ASSERT_NO_FATAL_FAILURE(RecordTraffic());
    // Of a total of 10000 these four are 50, 400, 2500 and 2000, which leaves 5050 for the
    // requests.
    const int files = Share(FILE_SHARE);
    const int answers = Share(ANSWER_SHARE);
    const int links = Share(LINK_SHARE);
    const int messages = Share(MESSAGE_SHARE);
    std::map<std::string, double> seconds;
    // The clock stops before the database is checked, so the check does not count towards the
    // phase. The kind must be spelled as in the counts, because the summary looks up the seconds
    // by that name.
    const auto timed = [&](const char* kind, auto phase) {
        const qint64 started = timer.elapsed();
        phase();
        seconds[kind] = (timer.elapsed() - started) / 1000.0;
        ExpectSoundDatabase(kind);
    };
    timed("files", [&] { DamagedFiles(files); });
    timed("answers", [&] { DamagedAnswers(answers); });
    timed("links", [&] { DamagedLinks(links); });
    timed("messages", [&] { DamagedMessages(messages); });
    timed("requests", [&] { DamagedRequests(std::max(1, total - files - answers - links - messages)); });

    std::cout << "Mutations." << testing::UnitTest::GetInstance()->current_test_info()->name() << ": seed "
              << soak::Seed() << ", " << timer.elapsed() / 1000.0 << " s;";
    for (const auto& [kind, count] : counts)
        std::cout << ' ' << kind << ' ' << count
                  << (seconds.contains(kind) ? Format(u" in {0} s", seconds[kind]).toStdString() : std::string())
                  << ';';
    std::cout << "\n  answers by request:";
    for (const auto& [piece, count] : answered)
        std::cout << ' ' << piece.toStdString() << ' ' << count;
    std::cout << '\n';
    // The time stands first in each pair, so the pairs sort by it; these are totals over all
    // requests of a route, not averages.
    std::vector<std::pair<qint64, QString>> slowest;
    for (const auto& [route, ms] : routeMs)
        slowest.emplace_back(ms, route);
    std::ranges::sort(slowest, std::greater());
    std::cout << "  slowest routes:";
    for (const auto& [ms, route] : slowest | std::views::take(6))
        std::cout << ' ' << route.toStdString() << ' ' << ms << " ms";
    std::cout << '\n';
    for (const auto& [what, count] : serverFailures)
        std::cout << "  500 x" << count << ": " << what.toStdString() << '\n';
}

// Each use makes a test whose name ends in its number, and the seed comes from that name. There
// must be as many uses as SLICES says, or the slices no longer add up to the full number of
// mutations.
#define SLICE(number)                                                                                                  \
    TEST_F(Mutations, DamagedInputEndsInAnErrorOrAFallback##number) { DamageAll(); }
SLICE(1)
SLICE(2)
SLICE(3)
SLICE(4)
SLICE(5)
SLICE(6)
SLICE(7)
SLICE(8)
SLICE(9)
SLICE(10)
#undef SLICE

} // namespace
} // namespace wrenfall
