#pragma once

#include "backend/BackendSettings.h"
#include "engine/time/Clock.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

class QTcpSocket;

namespace wrenfall {

namespace backend {
class Backend;
struct Call;
struct Player;
struct Visit;
} // namespace backend

/// The real backend on a loopback port, with a database of its own. It starts when it is first needed.
/// An event has just begun, and no deal runs, so that prices and multipliers are the plain ones.
class TestBackend {
public:
    explicit TestBackend(const Clock& deviceClock);
    ~TestBackend();

    /// Stays the same while the backend is down and after it has come back.
    QString Url();
    /// Connections are refused until `Up`. The database stays.
    void Down();
    void Up();

    /// Restarts the backend with other settings.
    void Configure(const std::function<void(backend::BackendSettings&)>& change);
    /// Takes over what the game's settings say to the backend.
    void Follow(const wrenfall::Settings& gameSettings);
    const backend::BackendSettings& Settings() const { return settings; }

    /// Straight into the database, as one transaction. The backend must be up.
    void Run(const std::function<void(const backend::Call&)>& action);
    void Edit(const QString& playerId, const std::function<void(const backend::Visit&)>& change);
    backend::Player PlayerRecord(const QString& playerId);
    QString DatabasePath() const;
    /// Every route that the backend serves, as "METHOD /path". The backend must be up.
    QStringList Routes();

    /// How far the device's date is ahead of the server's.
    std::atomic<qint64> DeviceAheadMs = 0;

private:
    class ServerClock;

    QTemporaryDir folder;
    std::unique_ptr<Clock> clock;
    backend::BackendSettings settings;
    int port = 0;
    int starts = 0;
    std::unique_ptr<backend::Backend> running;
    /// Keeps the port from other tests while the backend is down.
    std::unique_ptr<QTcpSocket> portHolder;
};

} // namespace wrenfall
