#pragma once

#include "backend/Router.h"
#include "backend/http/WebServer.h"
#include "backend/storage/Database.h"
#include "engine/Random.h"

#include <mutex>
#include <optional>

namespace wrenfall {
class Clock;
}

namespace wrenfall::backend {

/// The local stand-in for the game server, the hub, the network clock and the remote configuration. It serves for as
/// long as it lives, on threads of its own, and shares nothing with a game in the same process but the clock.
class Backend {
public:
    /// In the data folder, for the backend that the game starts itself.
    static inline const QString DATABASE_FILE = u"backend.sqlite"_s;
    /// Beside the database: the letters that the user pool would have mailed.
    static inline const QString OUTBOX_FILE = u"mail-outbox.txt"_s;

    /// Throws `Error` when the database or the address cannot be used.
    Backend(const QString& databasePath, BackendSettings settings, const Clock& clock, Random random = Random(),
            const ListenAddress& address = {});

    const WebServer& Server() const { return *server; }
    const Router& Routes() const { return router; }

    /// Runs `route` as one transaction, which only an `Ok` answer commits. Any thread may call this.
    WebAnswer Transact(const WebRequest& request, const Router::Route& route);

private:
    WebAnswer Answer(const WebRequest& request) noexcept;

    const BackendSettings settings;
    const Clock& clock;
    Router router;

    std::mutex oneAtATime;
    Random random;
    Database database;

    /// Last, so that it has stopped before anything that it uses goes.
    std::optional<WebServer> server;
};

} // namespace wrenfall::backend
