#pragma once

#include "engine/io/Http.h"

#include <map>
#include <memory>
#include <random>
#include <vector>

namespace wrenfall {

class ScriptedHttp;
class TestBackend;

namespace soak {

/// What a player holds that can be bought, won or lost: gems, lore and blueprints.
struct Holdings {
    qint64 Gems = 0;
    qint64 Lore = 0;
    int Blueprints = 0;

    Holdings operator-(const Holdings& other) const
    {
        return {Gems - other.Gems, Lore - other.Lore, Blueprints - other.Blueprints};
    }
    Holdings& operator+=(const Holdings& other)
    {
        Gems += other.Gems;
        Lore += other.Lore;
        Blueprints += other.Blueprints;
        return *this;
    }
    bool operator==(const Holdings&) const = default;
};

/// A bad network between the game and the backend on loopback. Of every ten requests one, on the average, is dropped
/// on its way there or back, answered only after later ones, refused, or answered with a damaged body.
///
/// Requests are carried one at a time, so that the backend's record of the player can be read before and after each:
/// that gives a ledger of what the backend granted and charged for every request that it acknowledged.
class FlakyLink {
public:
    enum class Fault { None, DropRequest, DropAnswer, Delay, RefuseConnection, Refuse500, Truncate, FlipByte };

    FlakyLink(ScriptedHttp& http, TestBackend& server, std::uint64_t seed);
    ~FlakyLink();

    /// While it is sound every request goes through untouched, and answers held back arrive.
    void SetSound(bool sound);

    /// What the backend holds of that player now; zero when it holds no such player.
    Holdings Record(const QString& playerId) const;

    struct Figures {
        int Requests = 0;
        std::map<Fault, int> Faults;
        /// What the backend's acknowledged requests changed, by route.
        std::map<QString, Holdings> Granted;
        /// Requests that the backend refused and that still changed the player's record.
        QStringList RefusedButChanged;
    };
    const Figures& Counts() const { return figures; }
    static const char* NameOf(Fault fault);

private:
    struct Held;
    class LinkCall;

    std::unique_ptr<HttpClient::Call> Carry(const HttpRequest& request, HttpClient& loopback);
    Fault Choose();
    HttpResponse SendNow(const HttpRequest& request, HttpClient& loopback);
    void Garble(HttpResponse& response, Fault fault);
    /// Hands out the answers that have waited long enough, or all of them.
    void Release(bool all);

    ScriptedHttp& http;
    TestBackend& server;
    std::mt19937_64 chance;
    bool sound = false;
    Figures figures;
    std::shared_ptr<std::vector<std::shared_ptr<Held>>> held;
};

} // namespace soak
} // namespace wrenfall
