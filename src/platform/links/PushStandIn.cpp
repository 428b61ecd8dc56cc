/*
 * Keeps a push token in the preferences and turns opened links of the push form into messages,
 * ignoring other links.
 */
#include "platform/links/PushStandIn.h"

#include <QUrl>
#include <QUrlQuery>
#include <QUuid>

namespace wrenfall {
namespace {

const QString TOKEN_KEY = u"StandIn/PushToken"_s;

} // namespace

PushStandIn::PushStandIn(Engine& engine) : opened(engine, [this](const QString& link) { OnLink(link); }) {}

void PushStandIn::RequestToken(std::function<void(const QString&)> answer)
{
    Preferences& preferences = *Preferences::Instance;
    // Created on the first request only, so later requests and later runs with the same
    // preferences get the same token.
    if (!preferences.HasKey(TOKEN_KEY))
        preferences.SetString(TOKEN_KEY, QUuid::createUuid().toString(QUuid::Id128));
    answers.Give(std::move(answer), preferences.GetString(TOKEN_KEY));
}

void PushStandIn::OnLink(const QString& link)
{
    const QUrl url(link);
    if (url.scheme() != u"wrenfall" || url.host() != u"push")
        return;
    PushMessage message{u"stand-in"_s, {}};
    // When a key occurs twice in the query, the later value wins.
    for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
        message.Data[key] = value;
    MessageReceived.Raise(message);
}

} // namespace wrenfall
