/*
 * Scripts the hub's answers over fake HTTP, runs the room against them and reads the sent requests
 * back for checks.
 */
#include "hub/TestHub.h"

namespace wrenfall {

TestHub::TestHub()
{
    Http.On(u"/live/"_s, 200, Account());
    Http.On(u"/live/campaigns"_s, 200, R"([{"campaignid":"spring","campaignType":"news","newsData":{}}])");
}

void TestHub::Start(const QString& launchLink)
{
    Engine.LaunchLink = launchLink;
    // An earlier room is destroyed before the new one is built, so two never exist at once.
    room.emplace(Game, Ads, prices);
    Pass(1, 0.05f);
}

QByteArray TestHub::Account(const QByteArray& saves)
{
    return R"({"id":"hub1","authToken":"hub-secret","gameUsers":{"drel":[)" + saves + "]}}";
}

std::vector<Json> TestHub::Bodies(const char* call) const
{
    std::vector<Json> bodies;
    for (const HttpRequest& request : Http.Sent(Format(u"/live/{0}", call)))
        bodies.push_back(ParseJson(request.Body));
    return bodies;
}

QStringList TestHub::LastLoginMethods() const
{
    QStringList names;
    // Needs at least one login sent: `back` on an empty list is undefined.
    for (const auto& method : FromJson<std::vector<AuthenticationLoginMethod>>(Bodies("auth").back()))
        names.append(method.authMethod);
    return names;
}

} // namespace wrenfall
