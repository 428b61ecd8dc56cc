/*
 * Sits between the game's HTTP client and the backend on loopback and spoils about one request in
 * ten with a fault drawn from a seeded generator. The constructor hooks Carry into the client, and
 * the destructor unhooks it before the link is gone. Carry picks a fault, ends early for those
 * that must not reach the backend, and otherwise lets SendNow do the exchange and book what it
 * changed in the player's record. Delayed answers wait in a list shared with the calls, which
 * later exchanges or a switch to sound empty through Release.
 */
#include "soak/FlakyLink.h"

#include "backend/game/Player.h"
#include "support/TestBackend.h"
#include "support/TestWorld.h"

#include <QCoreApplication>
#include <QUrl>

namespace wrenfall::soak {

/// An answer that the network still holds back, and how many later answers must overtake it first.
struct FlakyLink::Held {
    LinkCall* Call;
    HttpResponse Response;
    int Overtakers;
};

class FlakyLink::LinkCall final : public HttpClient::Call {
public:
    explicit LinkCall(std::shared_ptr<std::vector<std::shared_ptr<Held>>> held) : held(std::move(held)) {}

    ~LinkCall() override
    {
        // A held answer points at its call without owning it, so a call that is given up takes its
        // entry along, or Release would write into freed memory. Sharing the list lets a call
        // outlive the link.
        std::erase_if(*held, [this](const auto& waiting) { return waiting->Call == this; });
    }

private:
    std::shared_ptr<std::vector<std::shared_ptr<Held>>> held;
};

FlakyLink::FlakyLink(ScriptedHttp& http, TestBackend& server, std::uint64_t seed)
    : http(http), server(server), chance(seed), held(std::make_shared<std::vector<std::shared_ptr<Held>>>())
{
    http.Between([this](const HttpRequest& request, HttpClient& loopback) { return Carry(request, loopback); });
}

FlakyLink::~FlakyLink() { http.Between({}); }

void FlakyLink::SetSound(bool isSound)
{
    sound = isSound;
    if (sound)
        Release(true);
}

Holdings FlakyLink::Record(const QString& playerId) const
{
    if (playerId.isEmpty() || playerId == u"None" || playerId == u"0")
        return {};
    try {
        const backend::Player player = server.PlayerRecord(playerId);
        return {player.Inventory.PremiumCurrency, player.CurrentLore, static_cast<int>(player.Blueprints.Count())};
    } catch (const Error&) {
        return {};
    }
}

const char* FlakyLink::NameOf(Fault fault)
{
    switch (fault) {
    case Fault::None: return "none";
    case Fault::DropRequest: return "request dropped";
    case Fault::DropAnswer: return "answer dropped";
    case Fault::Delay: return "answer overtaken";
    case Fault::RefuseConnection: return "connection refused";
    case Fault::Refuse500: return "refused with 500";
    case Fault::Truncate: return "body cut short";
    case Fault::FlipByte: return "byte flipped";
    }
    return "?";
}

FlakyLink::Fault FlakyLink::Choose()
{
    if (sound || std::uniform_int_distribution(0, 9)(chance) != 0)
        return Fault::None;
    // The range leaves out None, which is 0, and ends at FlipByte, which is 7; a fault added to
    // the enum needs a wider range.
    return static_cast<Fault>(std::uniform_int_distribution(1, 7)(chance));
}

std::unique_ptr<HttpClient::Call> FlakyLink::Carry(const HttpRequest& request, HttpClient& loopback)
{
    ++figures.Requests;
    const Fault fault = Choose();
    ++figures.Faults[fault];
    auto call = std::make_unique<LinkCall>(held);

    switch (fault) {
    // The call goes back without a response and gets none later, so to the game the request simply
    // hangs.
    case Fault::DropRequest: return call;
    case Fault::RefuseConnection: call->Response = HttpResponse{.NetworkError = u"Connection refused"_s}; return call;
    case Fault::Refuse500:
        call->Response = HttpResponse{.Code = 500, .Body = R"({"errorMessage": "Internal server error"})"};
        return call;
    default: break;
    }

    HttpResponse response = SendNow(request, loopback);
    // Only the answers that reach the game move the queue of those held back.
    if (fault != Fault::DropAnswer)
        Release(false);
    switch (fault) {
    case Fault::DropAnswer: break;
    case Fault::Delay:
        // Queued after Release has run, so a count of 1 outlasts this request and is used up by
        // the next answer that is not dropped.
        held->push_back(
            std::make_shared<Held>(Held{call.get(), std::move(response), std::uniform_int_distribution(1, 3)(chance)}));
        break;
    case Fault::Truncate:
    case Fault::FlipByte:
        Garble(response, fault);
        call->Response = std::move(response);
        break;
    default: call->Response = std::move(response);
    }
    return call;
}

HttpResponse FlakyLink::SendNow(const HttpRequest& request, HttpClient& loopback)
{
    const QString playerId = request.Headers.ValueOr(u"userid"_s);
    const Holdings before = Record(playerId);
    const auto call = loopback.Begin(request);
    while (!call->Response)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    HttpResponse response = std::move(*call->Response);

    const QString route = QUrl(request.Url).path().section(u'/', -1);
    const Holdings change = Record(playerId) - before;
    // Booked by the last segment of the path, with charges negative: 500 gems before and 450 after
    // add -50.
    if (response.Code == 200)
        figures.Granted[route] += change;
    else if (change != Holdings())
        figures.RefusedButChanged << Format(u"{0} answered {1} and changed gems {2}, lore {3}, blueprints {4}", route,
                                            response.Code, change.Gems, change.Lore, change.Blueprints);
    return response;
}

void FlakyLink::Garble(HttpResponse& response, Fault fault)
{
    if (response.Body.isEmpty())
        return;
    // A cut keeps 0 to size - 1 bytes, so at least one is lost; a flip changes a single bit, as
    // when 'A' (0x41) with bit 1 turned becomes 'C' (0x43).
    const auto at = std::uniform_int_distribution<qsizetype>(0, response.Body.size() - 1)(chance);
    if (fault == Fault::Truncate)
        response.Body.truncate(at);
    else
        response.Body[at] = static_cast<char>(response.Body[at] ^ (1 << std::uniform_int_distribution(0, 7)(chance)));
}

void FlakyLink::Release(bool all)
{
    for (const auto& waiting : *held)
        --waiting->Overtakers;
    std::vector<std::shared_ptr<Held>> due;
    std::erase_if(*held, [&](const auto& waiting) {
        if (!all && waiting->Overtakers > 0)
            return false;
        due.push_back(waiting);
        return true;
    });
    for (const auto& waiting : due)
        waiting->Call->Response = std::move(waiting->Response);
}

} // namespace wrenfall::soak
