/*
 * Copies what the backend needs from the game's settings and takes the turn orders of events and
 * deals from the shipped content; the outbox path and calendar start keep their defaults.
 */
#include "backend/BackendSettings.h"

#include "backend/Content.h"
#include "config/Settings.h"

namespace wrenfall::backend {

BackendSettings::BackendSettings(const Settings& settings)
    : HashSeed(settings.HashSeed), NewAccountVipPoints(settings.NewAccountVipPoints),
      RemoteConstants(settings.RemoteConstants), UserPoolClientId(settings.UserPoolClientId),
      UserPoolName(settings.UserPoolName), OfferWallSecret(settings.OfferWallSecret),
      Deals(Content::Shipped().Campaigns.Deals)
{
    for (const QString& id : Content::Shipped().EventRules.Events.Keys())
        Events << id;
}

} // namespace wrenfall::backend
