/*
 * Runs the backend inside the test process, and restarts a running one when Configure changes its
 * settings. Url starts it on first use, and Run, Routes and Down go through Url for that. After
 * Down the port number stays set, so Url no longer starts anything and Run throws until Up is
 * called. Edit is built on Run, and PlayerRecord on Edit.
 */
#include "support/TestBackend.h"

#include "backend/Backend.h"
#include "backend/game/PlayerStore.h"
#include "backend/game/Visit.h"
#include "config/Settings.h"
#include "engine/data/Json.h"
#include "support/PlayerSetup.h"
#include "support/TestWorld.h"

#include <QTcpSocket>

namespace wrenfall {

using namespace backend;

// The server's date is the device's less the shared offset, which is read on each call. With
// aheadMs at 3600000, a device at 10:00 meets a server at 9:00. RunningMs is not shifted.
class TestBackend::ServerClock final : public Clock {
public:
    ServerClock(const Clock& device, const std::atomic<qint64>& aheadMs) : device(device), aheadMs(aheadMs) {}

    qint64 NowMs() const override { return device.NowMs() - aheadMs; }
    qint64 RunningMs() const override { return device.RunningMs(); }

private:
    const Clock& device;
    const std::atomic<qint64>& aheadMs;
};

TestBackend::TestBackend(const Clock& deviceClock)
    : folder(NewTestFolder()), clock(std::make_unique<ServerClock>(deviceClock, DeviceAheadMs)),
      settings(wrenfall::Settings())
{
    settings.Deals.clear();
    MoveCalendar(settings, u"Running"_s, clock->NowSeconds());
}

TestBackend::~TestBackend() = default;

QString TestBackend::Url()
{
    if (port == 0)
        Up();
    return Format(u"http://127.0.0.1:{0}", port);
}

void TestBackend::Down()
{
    Url();
    if (!running)
        return;
    running.reset();
    // Bound but not listening, so connections are refused. The backend must be gone first, as it
    // holds the same port.
    portHolder = std::make_unique<QTcpSocket>();
    portHolder->bind(QHostAddress::LocalHost, static_cast<quint16>(port), QAbstractSocket::ReuseAddressHint);
}

void TestBackend::Up()
{
    if (running)
        return;
    // Frees the port for the backend. On the first start the port is 0, so the system picks one,
    // which is kept for later starts.
    portHolder.reset();
    running =
        std::make_unique<Backend>(DatabasePath(), settings, *clock, Random(++starts), ListenAddress{.Port = port});
    port = running->Server().Address().Port;
}

void TestBackend::Configure(const std::function<void(BackendSettings&)>& change)
{
    change(settings);
    // While the backend is down, the settings just wait for the next Up.
    if (running) {
        running.reset();
        Up();
    }
}

void TestBackend::Follow(const wrenfall::Settings& game)
{
    if (game.HashSeed == settings.HashSeed && game.NewAccountVipPoints == settings.NewAccountVipPoints
        && ToJson(game.RemoteConstants) == ToJson(settings.RemoteConstants))
        return;
    Configure([&](BackendSettings& changed) {
        changed.HashSeed = game.HashSeed;
        changed.NewAccountVipPoints = game.NewAccountVipPoints;
        changed.RemoteConstants = game.RemoteConstants;
    });
}

void TestBackend::Run(const std::function<void(const Call&)>& action)
{
    Url();
    if (!running)
        throw Error(u"The backend is down"_s);
    running->Transact({}, [&](const Call& call) {
        action(call);
        return WebAnswer();
    });
}

void TestBackend::Edit(const QString& playerId, const std::function<void(const Visit&)>& change)
{
    Run([&](const Call& call) {
        std::optional<Player> player = FindPlayer(call.Database, playerId);
        if (!player)
            throw Error(Format(u"The backend has no player \"{0}\"", playerId));
        // The change works on a copy, which is stored afterwards in the same transaction; if the
        // change throws, the copy is not stored.
        change({call, *player});
        StorePlayer(call.Database, *player);
    });
}

Player TestBackend::PlayerRecord(const QString& playerId)
{
    Player record;
    Edit(playerId, [&](const Visit& visit) { record = visit.Player; });
    return record;
}

QStringList TestBackend::Routes()
{
    Url();
    return running ? running->Routes().Routes() : QStringList();
}

QString TestBackend::DatabasePath() const { return folder.filePath(Backend::DATABASE_FILE); }

} // namespace wrenfall
