#pragma once

#include "engine/Event.h"

#include <QString>

namespace wrenfall {

/// A deep link with what it takes to send someone without the game to the right store first.
struct DynamicLink {
    QString DeepLink;
    QString Domain;
    struct {
        QString PackageName;
        int MinimumVersionCode = 0;
    } Android;
    struct {
        QString BundleId;
        QString StoreId;
        QString MinimumVersion;
    } Ios;
    struct {
        QString Source;
        QString Medium;
        QString Campaign;
    } Analytics;
    struct {
        QString ProviderToken;
        QString AffiliateToken;
        QString CampaignToken;
    } StoreAnalytics;
};

/// The service that wraps, shortens and delivers links. It calls back on the main thread.
class LinkService {
public:
    virtual ~LinkService() = default;

    /// Gives the deep link inside a link that opened the game.
    Event<QString> LinkReceived;

    virtual QString LongForm(const DynamicLink& link) const = 0;
    /// On failure the short link is none.
    virtual void Shorten(const QString& longLink,
                         std::function<void(const QString& shortLink, const QString& error)> answer) = 0;
};

} // namespace wrenfall
