#pragma once

#include "engine/Random.h"
#include "engine/io/NetworkHttpClient.h"
#include "engine/time/Clock.h"

#include <QTemporaryDir>

namespace wrenfall {

/// In memory where the system has that, because the game syncs every file that it writes.
QTemporaryDir NewTestFolder();
/// Every file below `from`, to the same place below `to`. Throws `Error` when one cannot be copied.
void CopyFolder(const QString& from, const QString& to);

/// Real HTTP on loopback, with a script in front of it that can answer in a server's place.
class ScriptedHttp final : public HttpClient {
public:
    /// An empty answer never comes, so the request runs into its time-out.
    using Script = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

    /// From now on `script` answers every request whose address contains `urlPiece`. The newest match wins.
    void On(const QString& urlPiece, Script script);
    void On(const QString& urlPiece, int code, const QByteArray& body);
    void Stall(const QString& urlPiece);
    /// As without a connection.
    void Refuse(const QString& urlPiece);
    /// Drops the scripts for exactly that piece.
    void Forget(const QString& urlPiece);

    /// The requests so far whose address contains `urlPiece`, oldest first.
    std::vector<HttpRequest> Sent(const QString& urlPiece = {}) const;

    /// From now on `link` carries every request to loopback that no script answers, as a poor network would; it is
    /// handed the real client to send on. An empty one ends that.
    using Link = std::function<std::unique_ptr<Call>(const HttpRequest&, HttpClient& loopback)>;
    void Between(Link link) { between = std::move(link); }

    /// Lets Qt's events run until no request is on the network.
    void Settle();

    std::unique_ptr<Call> Begin(const HttpRequest& request) override;

private:
    std::vector<std::pair<QString, Script>> scripts;
    std::vector<HttpRequest> sent;
    NetworkHttpClient network;
    Link between;
};

/// What outlasts a run of the game in a test: the data folder, the date, chance and the network.
struct TestWorld {
    TestWorld();

    QTemporaryDir Folder;
    ManualClock Clock;
    wrenfall::Random Random{1};
    ScriptedHttp Http;
};

/// Moves time by hand. Requests in flight finish before it moves on, so nothing ever sleeps.
class Stepper {
public:
    static constexpr float FRAME_SECONDS = 1.0f / 60;

    virtual ~Stepper() = default;

    virtual void Frame(float seconds = FRAME_SECONDS) = 0;
    /// Lets that much time pass in frames of at most `frameSeconds`.
    void Pass(double seconds, float frameSeconds = 0.1f);
    /// Runs frames until the condition holds; false when it still does not after `limitSeconds`.
    bool PassUntil(const std::function<bool()>& condition, double limitSeconds = 60, float frameSeconds = 0.05f);
};

} // namespace wrenfall
