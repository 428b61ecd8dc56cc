/*
 * Builds the storage services on scripted answers, so that a test decides what the server says.
 * The constructor scripts the network before Restart creates the services, which can then ask for
 * the time at once.
 */
#include "support/TestStorage.h"

#include "engine/data/Json.h"
#include "model/GameModel.h"
#include "model/SaveWrapping.h"

namespace wrenfall {

TestStorage::TestStorage()
{
    // The newest match wins, so the broad refusal comes first and the answers after it.
    Http.Refuse(u"backend.test"_s);
    Http.On(u"/config"_s, 200, "{}");
    Http.On(u"/dev/time"_s, [this](const HttpRequest&) {
        return HttpResponse{.Code = 200, .Body = QByteArray::number(Clock.NowSeconds())};
    });
    Restart();
    Pass(0.3);
}

void TestStorage::Restart(double secondsAway)
{
    // The old services end before the clock moves, so they see nothing of the time away.
    services.reset();
    Clock.Advance(secondsAway);
    Clock.RestartProgram();
    services.emplace(Host);
    services->Premium.SetStorage(&Storage());
    // As a guest first, so that no refresh is under way when the test begins.
    Meta().SetStorage(Storage());
    Storage().SetUser(u"user1"_s, {}, TOKEN);
}

std::shared_ptr<GameModel> TestStorage::Workshop(double money)
{
    auto game = std::make_shared<GameModel>();
    game->Money = money;
    return game;
}

QByteArray TestStorage::MetaJson(const QByteArray& members)
{
    return '{' + members + R"("PointsToLore":10,"AlltimeLore":100,"CurrentLore":100})";
}

QByteArray TestStorage::ServerSave(const GameModel* core, const GameModel* event) const
{
    SaveWrapper wrapper = WrapSave(core, event, Settings.HashSeed);
    // 10000 less 4000 makes the age of 6000 ms. Signing waits until both times are set.
    wrapper.CurrentTime = u"10000"_s;
    wrapper.LastModified = u"4000"_s;
    SignAsServer(wrapper, Settings.HashSeed);
    return ToJsonText(wrapper).toUtf8();
}

} // namespace wrenfall
