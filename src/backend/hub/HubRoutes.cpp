/*
 * Serves the hub's requests, most of which act on one account. For saves, campaigns and account
 * deletion, `ForAccount` parses the body and resolves the account from its id and token before it
 * calls the handler, so a handler starts with a known account. The three save handlers end in
 * `AccountAnswer`, which sends the account as it stands after the change. Login is bound without
 * that wrapper, since it is what finds or creates the account. Images and pages come from the
 * shipped assets and ask for no credentials.
 */
#include "backend/hub/HubRoutes.h"

#include "backend/Router.h"
#include "backend/game/PlayerStore.h"
#include "backend/hub/CampaignCalendar.h"
#include "backend/hub/HubAccounts.h"
#include "engine/data/Json.h"
#include "engine/io/Assets.h"
#include "model/hub/KynOperationalRequest.h"

#include <QBuffer>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace wrenfall::backend {
namespace {

/// Reads the request and hands it on with the account that its credentials open.
template <class Request>
Router::Route ForAccount(WebAnswer (*answer)(const Call&, const Request&, const QString& accountId))
{
    // Captures just the handler's pointer, so the route carries nothing over from one request to
    // the next.
    return [answer](const Call& call) {
        const auto request = FromJson<Request>(call.Request.JsonBody());
        const QString accountId = AccountOfToken(call.Database, request.id, request.kynAuthToken);
        Require(!accountId.isNull(), "The account or the token is unknown", Status::Forbidden);
        return answer(call, request, accountId);
    };
}

WebAnswer AddSave(const Call& call, const KynAddGameRequest& request, const QString& accountId)
{
    // `ForAccount` has proved the account; this second pair of id and token proves that the caller
    // also holds the player being linked to it.
    Require(IsPlayersToken(call.Database, request.userId, request.authToken), "The player or the token is unknown",
            Status::Forbidden);
    StoreSave(call.Database, accountId,
              {request.userId, request.authToken, ToText(call.NowSeconds()), request.meta.value_or(SaveSummary())});
    return AccountAnswer(call, accountId, request.kynAuthToken);
}

/// A guest's game reports its saves too, under an id that no account holds.
WebAnswer UpdateSave(const Call& call, const KynUpdateGameRequest& request, const QString& accountId)
{
    // Writes only to a save that the account already holds, and keeps that save's stored token. An
    // id that matches none changes nothing and still gets the account as its answer, not a
    // refusal.
    for (const KynGame& save : SavesOf(call.Database, accountId)) {
        if (save.id == request.userId)
            StoreSave(call.Database, accountId, {save.id, save.authToken, ToText(call.NowSeconds()), request.meta});
    }
    return AccountAnswer(call, accountId, request.kynAuthToken);
}

WebAnswer DeleteSave(const Call& call, const KynDeleteGameRequest& request, const QString& accountId)
{
    RemoveSave(call.Database, accountId, request.userId);
    return AccountAnswer(call, accountId, request.kynAuthToken);
}

WebAnswer ListCampaigns(const Call& call, const KynCampaignsRequest&, const QString& accountId)
{
    return WebAnswer::FromJson(ToJson(CampaignsFor(call, accountId)));
}

WebAnswer Delete(const Call& call, const KynOperationalRequest&, const QString& accountId)
{
    DeleteAccount(call.Database, accountId);
    return WebAnswer::Acknowledged();
}

/// "<name>.png" is drawn from the shipped hub/<name>.svg, at that drawing's own size.
WebAnswer Image(const Call& call)
{
    // "/images/spring.png" gives "spring". The name is what follows the last slash, so it cannot
    // lead into another folder.
    const QString name = call.Request.Path.section(u'/', -1).section(u'.', 0, 0);
    const std::optional<QByteArray> svg = Assets::Read(Format(u"hub/{0}.svg", name));
    Require(svg.has_value(), "There is no such image", Status::NotFound);

    QSvgRenderer drawing(*svg);
    QImage image(drawing.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    // A new `QImage` holds uninitialised pixels, which would show wherever the drawing leaves a
    // gap.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    // The painter must let go of the image before it is saved.
    painter.end();

    QBuffer png;
    // The format is named because a buffer has no file extension to tell it from.
    image.save(&png, "PNG");
    return {.ContentType = "image/png", .Body = png.data()};
}

/// The maker's few web pages, which the game shows in its web view: "index", "privacy", "promotion", the help page
/// in every language ("faq/<language>.html", in English for a language it lacks) and their style sheet.
WebAnswer Page(const Call& call)
{
    // The stem may hold lower-case letters alone, so no dot or slash can lead the file name out of
    // hub/pages.
    static const QRegularExpression plainName(u"^/pages/(faq/)?([a-z]*)(\\.html|\\.css)?$"_s);
    const QRegularExpressionMatch name = plainName.match(call.Request.Path);
    Require(name.hasMatch(), "There is no such page", Status::NotFound);
    const bool isStyle = name.captured(3) == u".css";
    const bool isHelp = !name.captured(1).isEmpty();
    // "/pages/" becomes index.html and "/pages/faq/" becomes faq/english.html. A path without an
    // extension counts as HTML.
    const QString stem = name.captured(2).isEmpty() ? (isHelp ? u"english"_s : u"index"_s) : name.captured(2);
    QString file = (isHelp ? u"faq/"_s : u""_s) + stem + (isStyle ? u".css"_s : u".html"_s);
    // Only a help page has this fallback; any other missing page ends in the refusal below.
    if (isHelp && !Assets::Read(u"hub/pages/"_s + file))
        file = u"faq/english.html"_s;
    const std::optional<QByteArray> page = Assets::Read(u"hub/pages/"_s + file);
    Require(page.has_value(), "There is no such page", Status::NotFound);
    return {.ContentType = isStyle ? "text/css" : "text/html; charset=utf-8", .Body = *page};
}

} // namespace

void AddHubRoutes(Router& router, SignInChecks signIns)
{
    // The checks move into the bound route, which keeps them for as long as it exists and passes
    // them to `Login` ahead of each call.
    router.Add("POST", u"/live/auth"_s, std::bind_front(Login, std::move(signIns)));
    router.Add("POST", u"/live/addsavegame"_s, ForAccount(AddSave));
    router.Add("POST", u"/live/updatesavegame"_s, ForAccount(UpdateSave));
    router.Add("POST", u"/live/deletesavegame"_s, ForAccount(DeleteSave));
    router.Add("POST", u"/live/campaigns"_s, ForAccount(ListCampaigns));
    router.Add("POST", u"/live/delete"_s, ForAccount(Delete));
    router.Add("GET", u"/images/*"_s, Image);
    router.Add("GET", u"/pages/*"_s, Page);
    router.Add("GET", u"/pages/faq/*"_s, Page);

    // Nobody here studies players or pays for installs.
    router.Add("POST", u"/live/trackevent"_s, [](const Call&) { return WebAnswer::Acknowledged(); });
    router.Add("POST", u"/live/conversionvalue"_s, [](const Call&) { return WebAnswer::Text(u"0"_s); });
}

} // namespace wrenfall::backend
