#include "hub/invites/InviteLinkGenerator.h"

#include "config/Constants.h"
#include "config/Settings.h"
#include "engine/Log.h"
#include "platform/links/LinkService.h"
#include "platform/links/ShareSheet.h"

#include <QRegularExpression>

namespace wrenfall {
namespace {

DynamicLink InviteFor(const QString& userId)
{
    const Settings& settings = *GameSettings::Instance;
    return {
        .DeepLink = InviteLinkGenerator::InviteBase() + userId,
        .Domain = settings.LinkDomain,
        .Android = {.PackageName = settings.AndroidPackageName, .MinimumVersionCode = 193},
        .Ios = {.BundleId = settings.IosBundleId,
                .StoreId = Constants::Instance->GetString(Constants::Type::IOSAppId),
                .MinimumVersion = u"3.9.0"_s},
        .Analytics = {.Source = u"Invite"_s, .Medium = u"Link"_s, .Campaign = u"Link"_s},
        .StoreAnalytics = {.ProviderToken = u"Invite"_s, .AffiliateToken = u"Link"_s, .CampaignToken = u"Link"_s},
    };
}

QString WithoutEmptyFallbacks(QString link) { return link.remove(u"ifl=&"_s).remove(u"afl=&"_s).remove(u"ipfl=&"_s); }

} // namespace

InviteLinkGenerator::InviteLinkGenerator(const QString& userId, LinkService& links, ShareSheet& sharing)
    : sharing(sharing)
{
    try {
        CreateDynamicLinkForUser(userId, links);
    } catch (const std::exception& error) {
        Log::Warning(Format(u"The dynamic link could not be created: {0}", error.what()));
    }
}

void InviteLinkGenerator::CreateDynamicLinkForUser(const QString& userId, LinkService& links)
{
    *link = WithoutEmptyFallbacks(links.LongForm(InviteFor(userId)));
    links.Shorten(*link, [wanted = std::weak_ptr(link)](const QString& shortLink, const QString& error) {
        if (shortLink.isEmpty())
            return Log::Warning(u"Shortening the invite link failed: "_s + error);
        Log::Info(u"Shortening the invite link is complete: "_s + shortLink);
        if (const auto current = wanted.lock())
            *current = shortLink;
    });
}

QString InviteLinkGenerator::InviteBase() { return GameSettings::Instance->InviteHost + u"/?UserId="_s; }

QString InviteLinkGenerator::InviterIn(const QString& deepLink)
{
    // Anyone can write a link. ";" parts the stored ids, and the others mean that more than an id follows.
    static const QRegularExpression NO_PART_OF_AN_ID(uR"([;&?#/\s])"_s);
    const QString base = InviteBase();
    const QString id = deepLink.mid(base.size());
    return deepLink.startsWith(base) && !id.isEmpty() && !id.contains(NO_PART_OF_AN_ID) ? id : QString();
}

void InviteLinkGenerator::InviteFriends(const QString& title, const QString& message) const
{
    sharing.Share({.Title = title, .Subject = message, .Text = *link});
}

} // namespace wrenfall
