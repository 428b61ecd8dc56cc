/*
 * Looks up saves in a hub account and turns its times into text and back. The lookups go through
 * `SavesOf`, and the pointers they return lead into `gameUsers`, so they hold only while that
 * stays unchanged.
 */
#include "model/hub/KynUser.h"

#include "engine/data/Json.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

namespace wrenfall {
namespace {

// Qt's long time pattern names the zone as well.
QString TimePattern(const QLocale& culture)
{
    // "(t)" has to go before the single "t", or empty brackets would stay behind.
    return culture.timeFormat(QLocale::LongFormat).remove(u"(t)"_s).remove(u't').simplified();
}

} // namespace

const std::vector<KynGame>& KynUser::SavesOf(const QString& gameId) const
{
    // Returned by reference, so the empty list must outlive the call.
    static const std::vector<KynGame> NO_SAVES;
    const auto* saves = gameUsers.Find(gameId.toLower());
    return saves ? *saves : NO_SAVES;
}

const KynGame* KynUser::FindSavegame(const QString& gameId, const QString& userId) const
{
    const auto& saves = SavesOf(gameId);
    const auto found = std::ranges::find(saves, userId, &KynGame::id);
    // A null `QString` equals an empty one, so without the null check it could match a save whose
    // id is empty.
    return userId.isNull() || found == saves.end() ? nullptr : &*found;
}

const KynGame* KynUser::GetNewestSavegame(const QString& gameId) const
{
    const auto& saves = SavesOf(gameId);
    return saves.empty() ? nullptr : &*std::ranges::max_element(saves, {}, &KynGame::LastLoginSeconds);
}

QString KynUser::GetLastLogin(const QLocale& culture) const { return FullDateAndTime(lastLogin, culture); }

QString KynUser::FullDateAndTime(qint64 unixSeconds, const QLocale& culture)
{
    const QDateTime moment = QDateTime::fromSecsSinceEpoch(unixSeconds, Qt::UTC);
    return culture.toString(moment.date(), QLocale::LongFormat) + u' '
        + culture.toString(moment.time(), TimePattern(culture));
}

std::optional<qint64> KynUser::ReadFullDateAndTime(const QString& text, const QLocale& culture)
{
    // The pattern must stay the same as the one `FullDateAndTime` writes: long date, a space, then
    // the time without its zone.
    QDateTime moment = culture.toDateTime(text, culture.dateFormat(QLocale::LongFormat) + u' ' + TimePattern(culture));
    if (!moment.isValid())
        return std::nullopt;
    // The text was parsed as local time; this keeps the clock reading and changes only the zone,
    // so 12:00 stays 12:00.
    moment.setTimeZone(QTimeZone::utc());
    return moment.toSecsSinceEpoch();
}

QString KynUser::GetLastLoginForSavegame(const QString& gameId, const QString& userId, const QLocale& culture) const
{
    const KynGame* save = FindSavegame(gameId, userId);
    return save ? FullDateAndTime(save->LastLoginSeconds(), culture) : QString();
}

QString KynUser::ToString() const
{
    Json json = ToJson(*this);
    json.erase("authToken");
    // Each save carries a token of its own, besides the account's.
    for (Json& saves : json["gameUsers"]) {
        for (Json& save : saves)
            save.erase("authToken");
    }
    return JsonText(json);
}

} // namespace wrenfall
