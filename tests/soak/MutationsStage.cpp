#include "backend/BackendTest.h"
#include "backend/game/Player.h"
#include "backend/storage/Database.h"
#include "engine/Engine.h"
#include "engine/data/Json.h"
#include "hub/PlatformManager.h"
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
#include <QUrl>

#include <iostream>

namespace wrenfall {
namespace {

using soak::Mutator;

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

const QStringList LOCAL_FILES{u"save.dat"_s,    u"save.bak"_s,         u"meta.dat"_s,     u"inventory.dat"_s,
                              u"options.dat"_s, u"preferences.json"_s, u"authdata.dat"_s, u"campaigns.dat"_s};

struct Exchange {
    HttpRequest Request;
    HttpResponse Response;
};

/// Damaged input of every kind that reaches the game or the backend from outside. Each must end in an error or a
/// fallback: never a crash, a sanitizer's report, a hang, or a change to the server's record for a refused request.
class Mutations : public BackendTest {
protected:
    /// One slice: damaged files, answers, links, messages and requests, in the mix of their shares.
    void DamageAll();

    int Share(int perMille) const { return std::max(1, static_cast<int>(std::lround(total * perMille / 1000.0))); }

    /// Plays a little while every request and its answer are written down.
    void RecordTraffic()
    {
        Http.Between([this](const HttpRequest& request, HttpClient& loopback) {
            auto call = loopback.Begin(request);
            while (!call->Response)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            traffic.push_back({request, *call->Response});
            return call;
        });
        playerId = PlayAs({.Level = 7, .Gems = 500, .Lore = 5000, .Friends = 2, .Event = u"Running"_s});
        ASSERT_TRUE(Buy(u"TimeWarp1|Default"_s));
        ASSERT_TRUE(Friend(u"Refresh"_s, Meta().GetFriends()->begin()->first));
        Pass(5);
        Http.Between({});
        ASSERT_FALSE(traffic.empty());
    }

    QString Link()
    {
        static const QString links[] = {
            PlatformManager::Instance ? PlatformManager::Instance->InviteLink() : QString(),
            u"wrenfall://push?campaignId=c2&messageType=opened"_s,
            u"wrenfall://event"_s,
            Settings.InviteHost + u"/?UserId=abc"_s,
            Settings.LinkDomain + u"/abcdef"_s,
        };
        const QString& link = links[mutate.Below(std::size(links))];
        return QString::fromUtf8(mutate.Bytes(link.toUtf8()));
    }

    bool IsSettledStart() const
    {
        const DrelMain* main = DrelMain::Instance;
        // Without its preferences the game asks for the player's consent again, and waits for it.
        return main
            && (main->IsGameRunning() || main->State() == DrelMain::GameLoadingStates::Privacy
                || (main->State() == DrelMain::GameLoadingStates::Error && !main->ErrorMsg().isEmpty()));
    }

    void Fail(const QString& what)
    {
        if (++failures <= 20)
            ADD_FAILURE() << what.toStdString();
    }

    void DamagedFiles(int count)
    {
        Quit();
        QDir folder(Folder.path());
        std::map<QString, QByteArray> originals;
        for (const QString& name : folder.entryList(QDir::Files))
            originals[name] = DataFolder(Folder.path(), Clock).Read(name).value_or(QByteArray());
        for (int run = 0; run < count && !HasFatalFailure(); ++run) {
            for (const QString& name : folder.entryList(QDir::Files))
                folder.remove(name);
            for (const auto& [name, bytes] : originals)
                DataFolder(Folder.path(), Clock).Write(name, bytes);
            const QString& name = LOCAL_FILES[mutate.Below(static_cast<int>(LOCAL_FILES.size()))];
            const QByteArray original = originals.contains(name) ? originals[name] : QByteArray();
            const bool isSave = name.startsWith(u"save");
            const QByteArray damaged = isSave && mutate.Below(2) == 0 ? mutate.RehashedSave(original, Settings.HashSeed)
                                                                      : mutate.Mutate(original);
            DataFolder(Folder.path(), Clock).Write(name, damaged);
            ++counts["files"];

            const QString link = Link();
            Start(link);
            if (!PassUntil([this] { return IsSettledStart(); }, START_LIMIT, 0.25f))
                Fail(Format(u"A damaged {0} left the start in {1}", name, DrelMain::Instance->State()));
            Kill();
        }
        for (const auto& [name, bytes] : originals)
            DataFolder(Folder.path(), Clock).Write(name, bytes);
        Play();
    }

    /// Answers in the backend's place with a damaged copy of a real answer, then asks what the game would.
    void DamagedAnswers(int count)
    {
        const std::vector<std::pair<QString, std::function<void(OnServerAnswerCallback)>>> asks{
            {u"/loadmeta"_s, [](auto done) { Meta().Refresh(done); }},
            {u"/resetgame"_s, [](auto done) { Meta().RollResetGame(CORE_GAME, 0, done); }},
            {u"/purchaseitem"_s,
             [](auto done) {
                 PremiumManager::Instance->ConsumePremiumCurrency(
                     u"TimeWarp1|Default"_s, [done](const QString& error) { done(error.isEmpty()); });
             }},
            {u"/managefriends"_s,
             [](auto done) {
                 const auto friends = Meta().GetFriends();
                 Meta().ManageFriend(u"Refresh"_s, friends && friends->Count() ? friends->begin()->first : u"x"_s,
                                     u"None"_s, done);
             }},
        };
        for (int run = 0; run < count && !HasFatalFailure(); ++run) {
            const auto& [piece, ask] = asks[static_cast<size_t>(mutate.Below(static_cast<int>(asks.size())))];
            const auto real = std::ranges::find_if(traffic, [&](const Exchange& seen) {
                return seen.Request.Url.contains(piece) && seen.Response.Code == 200;
            });
            HttpResponse damaged = real != traffic.end() ? real->Response : HttpResponse{.Code = 200, .Body = "{}"};
            damaged.Body = mutate.Mutate(damaged.Body);
            if (mutate.Below(10) == 0)
                damaged.Code = std::array{201, 204, 301, 400, 403, 404, 409, 500, 503}[mutate.Below(9)];
            Http.On(piece, damaged.Code, damaged.Body);
            ++counts["answers"];

            const auto answered = std::make_shared<bool>(false);
            ask([answered](bool) { *answered = true; });
            if (!PassUntil([&] { return *answered; }, START_LIMIT, 0.5f))
                Fail(Format(u"No end to a damaged answer of {0}: {1}", piece,
                            QString::fromUtf8(damaged.Body.left(200))));
            Http.Forget(piece);
            // What a damaged answer left behind must not keep the next sound one from working.
            if (run % 50 == 49)
                ExpectRecovery();
        }
    }

    void ExpectRecovery()
    {
        Pass(2);
        if (!IsSettledStart() || !Refresh())
            Fail(u"After damaged answers, a sound refresh failed"_s);
        if (!DrelMain::Instance || !DrelMain::Instance->IsGameRunning()) {
            Kill();
            Play();
        }
    }

    void DamagedLinks(int count)
    {
        for (int run = 0; run < count && !HasFatalFailure(); ++run) {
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
        bridge.setProperty("loadedUrl", page);
        const QByteArray messages[] = {
            R"({"path": "transaction", "args": {"transactionId": "TimeWarp1", "buy": "true", "consume": "true", "amount": "1"}})",
            R"({"path": "transaction", "args": {"transactionId": "TimeWarp1", "buy": "true", "consume": "true", "quit": "true"}})",
            R"({"path": "close", "args": {"quit": "true"}})",
        };
        for (int run = 0; run < count && !HasFatalFailure(); ++run) {
            const QByteArray damaged = mutate.Mutate(messages[mutate.Below(std::size(messages))]);
            const QUrl source = mutate.Below(10) == 0 ? QUrl(QString::fromUtf8(mutate.Bytes(page.toEncoded()))) : page;
            bridge.receive(WebMessageBridge::PREFIX + QString::fromUtf8(damaged), source);
            ++counts["messages"];
            if (run % 50 == 0)
                Frame();
        }
        Pass(3);
    }

    HttpResponse AskBackend(const HttpRequest& request)
    {
        const auto call = Http.Begin(request);
        const QDeadlineTimer hang(HANG_MS);
        while (!call->Response && !hang.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        if (!call->Response) {
            Fail(u"The backend hung on "_s + request.Url);
            return {};
        }
        return *call->Response;
    }

    /// What a refused request must leave as it was.
    QString RecordText()
    {
        try {
            return ToJsonText(Server.PlayerRecord(playerId));
        } catch (const Error&) {
            return {};
        }
    }

    void DamagedRequests(int count)
    {
        Quit();
        // One of each route, so that the frequent ones do not crowd out the rest. A request that deletes the player
        // would leave nothing for the others to change.
        std::map<QString, HttpRequest> routes;
        for (const Exchange& seen : traffic) {
            const QString path = QUrl(seen.Request.Url).path();
            if (!path.contains(u"hardreset") && !path.endsWith(u"/delete"))
                routes.try_emplace(seen.Request.Method + u' ' + path, seen.Request);
        }
        std::vector<HttpRequest> requests;
        for (const auto& [route, request] : routes)
            requests.push_back(request);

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
            Damage(request);
            ++counts["requests"];
            const QString before = version();
            const HttpResponse answer = AskBackend(request);
            if (answer.Code == 500)
                ++serverFailures[QUrl(request.Url).path() + u" "_s + answer.Text().left(80)];
            if (version() == before)
                continue;
            const QString earlier = std::exchange(record, RecordText());
            if (answer.Code != 200 && record != earlier)
                Fail(Format(u"{0} answered {1} and changed the player's record", request.Url, answer.Code));
        }
        std::cout << "Mutations: " << requests.size() << " routes of the backend\n";
    }

    void Damage(HttpRequest& request)
    {
        switch (mutate.Below(6)) {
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
        default: request.Body = mutate.Mutate(request.Body);
        }
    }

    Mutator mutate{soak::SeedOf(testing::UnitTest::GetInstance()->current_test_info()->name())};
    int total = std::max(5, static_cast<int>(std::lround(MUTATIONS* soak::Scale() / SLICES)));
    QString playerId;
    std::vector<Exchange> traffic;
    std::map<std::string, int> counts;
    std::map<QString, int> serverFailures;
    int failures = 0;
};

void Mutations::DamageAll()
{
    QElapsedTimer timer;
    timer.start();
    ASSERT_NO_FATAL_FAILURE(RecordTraffic());
    const int files = Share(FILE_SHARE);
    const int answers = Share(ANSWER_SHARE);
    const int links = Share(LINK_SHARE);
    const int messages = Share(MESSAGE_SHARE);
    std::map<std::string, double> seconds;
    const auto timed = [&](const char* kind, auto phase) {
        const qint64 started = timer.elapsed();
        phase();
        seconds[kind] = (timer.elapsed() - started) / 1000.0;
    };
    timed("files", [&] { DamagedFiles(files); });
    timed("answers", [&] { DamagedAnswers(answers); });
    timed("links", [&] { DamagedLinks(links); });
    timed("messages", [&] { DamagedMessages(messages); });
    timed("requests", [&] { DamagedRequests(std::max(1, total - files - answers - links - messages)); });

    std::cout << "Mutations." << testing::UnitTest::GetInstance()->current_test_info()->name() << ": seed "
              << soak::Seed() << ", " << timer.elapsed() / 1000.0 << " s;";
    for (const auto& [kind, count] : counts)
        std::cout << ' ' << kind << ' ' << count << " in " << seconds[kind] << " s;";
    std::cout << '\n';
    for (const auto& [what, count] : serverFailures)
        std::cout << "  500 x" << count << ": " << what.toStdString() << '\n';
}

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
