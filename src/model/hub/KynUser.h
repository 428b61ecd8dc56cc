#pragma once

#include "engine/data/Dictionary.h"
#include "engine/data/Record.h"

#include <QStringList>

#include <optional>
#include <vector>

class QLocale;

namespace wrenfall {

/// What the hub's list of saves shows of one save: values by their translated labels.
using SaveSummary = Dictionary<QString>;

/// A save that a hub account holds: one user of a game's own server.
struct KynGame {
    QString id;
    QString authToken;
    /// Unix seconds.
    QString lastlogin;
    SaveSummary meta;

    /// 0 when `lastlogin` is no number.
    qint64 LastLoginSeconds() const { return lastlogin.toLongLong(); }

    JSON_FIELDS(FIELD(id), FIELD(authToken), FIELD(lastlogin), FIELD(meta))
};

struct KynVIP {
    int points = 0;
    /// 1 to 4, or 0 for none.
    int rank = 0;
    /// The points at which the current rank began.
    int pointsCurrentRank = 0;
    /// -1 when there is no next rank.
    int pointsNextRank = 0;

    JSON_FIELDS(FIELD(points), FIELD(rank), FIELD(pointsCurrentRank), FIELD(pointsNextRank))
};

/// Another game that the hub recommends.
struct KynCrossPromoGameDefinition {
    QString id;
    QString imageUrl;
    /// By language name.
    Dictionary<QString> title;
    Dictionary<QString> description;
    /// By platform name.
    Dictionary<QString> videoUrl;
    QString playableUrl;
    QString storeUrl;

    JSON_FIELDS(FIELD(id), FIELD(imageUrl), FIELD(title), FIELD(description), FIELD(videoUrl), FIELD(playableUrl),
                FIELD(storeUrl))
};

/// A hub account, as the hub answers a login or a change of its saves.
struct KynUser {
    QString id;
    QString authToken;
    QStringList identities;
    /// Unix seconds.
    int lastLogin = 0;
    std::vector<KynCrossPromoGameDefinition> crossPromotions;
    /// By game id in lower case.
    Dictionary<std::vector<KynGame>> gameUsers;
    /// The ids of accounts that were merged into this one.
    QStringList previousKynAccounts;
    std::optional<KynVIP> vip;

    /// The saves of one game, whatever the case of its id.
    const std::vector<KynGame>& SavesOf(const QString& gameId) const;
    const KynGame* FindSavegame(const QString& gameId, const QString& userId) const;
    /// The first of the saves played last; none without saves.
    const KynGame* GetNewestSavegame(const QString& gameId) const;

    /// Full date and time, in UTC.
    QString GetLastLogin(const QLocale& culture) const;
    /// As `GetLastLogin` writes it.
    static QString FullDateAndTime(qint64 unixSeconds, const QLocale& culture);
    /// What `FullDateAndTime` wrote in that culture, as seconds since the epoch; none for any other text.
    static std::optional<qint64> ReadFullDateAndTime(const QString& text, const QLocale& culture);
    /// None when there is no such save.
    QString GetLastLoginForSavegame(const QString& gameId, const QString& userId, const QLocale& culture) const;

    /// For the log: JSON without any token.
    QString ToString() const;

    JSON_FIELDS(FIELD(id), FIELD(authToken), FIELD(identities), FIELD(lastLogin), FIELD(crossPromotions),
                FIELD(gameUsers), FIELD(previousKynAccounts), FIELD(vip))
};

} // namespace wrenfall
