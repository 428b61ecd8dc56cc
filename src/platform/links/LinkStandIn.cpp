/*
 * Builds long links, shortens them and unwraps both kinds without asking a server. LongForm puts
 * the deep link into a query, Shorten encodes it into the path, and Unwrap reverses either form.
 * Links that open the game pass through Unwrap before LinkReceived hands them on.
 */
#include "platform/links/LinkStandIn.h"

#include <QUrl>
#include <QUrlQuery>

namespace wrenfall {
namespace {

// Plain Base64 may contain "/", "+" and "=", which have meanings of their own in a link. Encoder
// and decoder must share these options.
constexpr auto SHORT_FORM = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
const QString DEEP_LINK_KEY = u"link"_s;

} // namespace

LinkStandIn::LinkStandIn(Engine& engine, QString domain)
    : domain(std::move(domain)), opened(engine, [this](const QString& link) { LinkReceived.Raise(Unwrap(link)); })
{
}

QString LinkStandIn::LongForm(const DynamicLink& link) const
{
    const Dictionary<QString> parameters{
        {DEEP_LINK_KEY, link.DeepLink},
        {u"android"_s, link.Android.PackageName},
        {u"androidMin"_s, ToText(link.Android.MinimumVersionCode)},
        {u"ios"_s, link.Ios.BundleId},
        {u"iosStore"_s, link.Ios.StoreId},
        {u"iosMin"_s, link.Ios.MinimumVersion},
        {u"source"_s, link.Analytics.Source},
        {u"medium"_s, link.Analytics.Medium},
        {u"campaign"_s, link.Analytics.Campaign},
        {u"provider"_s, link.StoreAnalytics.ProviderToken},
        {u"affiliate"_s, link.StoreAnalytics.AffiliateToken},
        {u"storeCampaign"_s, link.StoreAnalytics.CampaignToken},
    };
    QStringList query;
    // Values are escaped because a deep link may hold "&" or "=" itself, which would split the
    // query.
    for (const auto& [key, value] : parameters)
        query.append(key + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value)));
    return link.Domain + u"/?"_s + query.join(u'&');
}

void LinkStandIn::Shorten(const QString& longLink, std::function<void(const QString&, const QString&)> answer)
{
    // The code is the deep link's text, so "hi" becomes "aGk". A long link from another domain is
    // encoded whole, since Unwrap returns it unchanged.
    const QString code = QString::fromLatin1(Unwrap(longLink).toUtf8().toBase64(SHORT_FORM));
    answers.Give(std::move(answer), QString(domain + u'/' + code), QString());
}

QString LinkStandIn::Unwrap(const QString& link) const
{
    if (!link.startsWith(domain + u'/'))
        return link;
    // The code ends at "?": "/aGk?x=1" gives "aGk", while a long link's "/?link=..." gives nothing
    // and is read from its query instead.
    const QString code = link.mid(domain.size() + 1).section(u'?', 0, 0);
    if (code.isEmpty())
        return QUrlQuery(QUrl(link)).queryItemValue(DEEP_LINK_KEY, QUrl::FullyDecoded);
    return QString::fromUtf8(QByteArray::fromBase64(code.toLatin1(), SHORT_FORM));
}

} // namespace wrenfall
