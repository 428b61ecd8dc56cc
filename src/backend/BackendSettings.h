#pragma once

#include "engine/data/Dictionary.h"

#include <QStringList>

namespace wrenfall {
struct Settings;
}

namespace wrenfall::backend {

struct BackendSettings {
    explicit BackendSettings(const Settings& settings);

    // As in the game's settings.
    QString HashSeed;
    int NewAccountVipPoints = 0;
    Dictionary<QString> RemoteConstants;
    QString UserPoolClientId;
    QString UserPoolName;
    QString OfferWallSecret;
    /// Where the user pool leaves the letters that it would mail; none for a pool that cannot mail.
    QString OutboxPath;

    /// When the hub's first event was announced and its first deal began, in Unix seconds: a Monday.
    qint64 CalendarStart = 1'704'067'200;
    /// The ids of the events and the products of the deals, in the order in which they take turns.
    QStringList Events;
    QStringList Deals;
};

} // namespace wrenfall::backend
