/*
 * Answers for build constants from the texts of the "Consts" asset, and for remote values from the
 * preferences, the last fetched dictionary or those same texts. The constructor loads the defaults
 * and starts the first fetch, whose outcome decides whether live reads use fetched values at all.
 * Later refreshes replace the fetched dictionary but leave that decision alone. When live answers
 * may differ, the instance takes a new stamp, by which a caller knows to read again.
 */
#include "config/Constants.h"

#include "config/Settings.h"
#include "engine/Log.h"
#include "engine/data/Json.h"
#include "engine/io/Assets.h"
#include "engine/io/Http.h"
#include "engine/io/Preferences.h"

#include <QHash>

namespace wrenfall {
namespace {

/// Short, because the loading screen waits for the first fetch.
constexpr double FETCH_TIMEOUT_SECONDS = 5;

// In the order of `Constants::Type`, because `NameOf` uses the enum's value as the index; a new
// constant needs its name at the same place.
constexpr std::array TYPE_NAMES{"Version",      "HiddenVersion",      "GamePrefix",         "IAPEnabled",
                                "AdsAppKey",    "SupportMail",        "EventBundleVersion", "IOSAppId",
                                "UseCloudSave", "TransactionsVersion"};

QString NameOf(Constants::Type type) { return ToText(TYPE_NAMES.at(static_cast<std::size_t>(type))); }

/// None for a missing text, and for one that is no T.
template <class T>
std::optional<T> ParseAnew(const QString& text)
{
    if (text.isNull())
        return std::nullopt;
    try {
        return FromJson<T>(ToJson(text));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// Texts read again and again: the screens ask for the same few settings every frame. A text parses to the same value
/// every time, so nothing need be forgotten when a setting changes; the bound only keeps odd texts from piling up.
constexpr qsizetype MAX_PARSED_TEXTS = 512;

// Each T has its own table in each thread, so no lock is needed. A text that failed to parse is
// remembered too, as none.
template <class T>
std::optional<T> Parse(const QString& text)
{
    if (text.isNull())
        return std::nullopt;
    thread_local QHash<QString, std::optional<T>> parsed;
    if (const auto known = parsed.constFind(text); known != parsed.cend())
        return *known;
    if (parsed.size() >= MAX_PARSED_TEXTS)
        parsed.clear();
    return *parsed.insert(text, ParseAnew<T>(text));
}

/// Shared by every instance, so that a new one never repeats the stamp of one before it.
quint64 lastChange = 0;

QString VariantOf(bool value) { return value ? u"B"_s : u"A"_s; }
QString VariantOf(const auto& value) { return ToText(value); }

} // namespace

// Needs `GameSettings` to exist already, since the fetch takes its host from there.
Constants::Constants()
    : constDic(FromJsonText<Dictionary<QString>>(Assets::LoadText(u"Consts"_s).value())), changes(++lastChange)
{
    routines.Start(FetchFirst());
}

QString Constants::Get(Type type) const { return constDic.ValueOr(NameOf(type)); }

bool Constants::GetBool(Type type) const
{
    if (const auto value = Parse<bool>(Get(type)))
        return *value;
    throw Error(Format(u"The constant {0} is no bool", NameOf(type)));
}

QString Constants::GetFullVersion() const { return Get(Type::Version) + u'.' + Get(Type::HiddenVersion); }

// With a default of "5" and a fetched "8", a live read gives 8. If it also sends the event, "8" is
// stored, and reads with `newUser` false go on giving 8 after the service moves to "9". Had the
// first fetch failed, the live read would give 5, and 5 would be what is fixed.
template <class T>
T Constants::GetRemote(const QString& param, bool newUser, bool sendEvent)
{
    std::optional<T> found;
    if (!newUser)
        found = Parse<T>(Preferences::Instance->GetString(param, {}));
    else if (const QString remote = remoteValues.ValueOr(param); remoteConfigInitialized && !remote.isEmpty())
        found = Parse<T>(remote);
    // A text that is no T counts as absent here, so a malformed remote or stored value falls back
    // to the default.
    const T value = found ? *found : Parse<T>(constDic.ValueOr(param)).value_or(T{});

    if (newUser && sendEvent)
        Fix(param, ToText(value), VariantOf(value));
    return value;
}

QString Constants::GetRemoteString(const QString& param, bool newUser, bool sendEvent)
{
    return GetRemote<QString>(param, newUser, sendEvent);
}

double Constants::GetRemoteDouble(const QString& param, bool newUser, bool sendEvent)
{
    return GetRemote<double>(param, newUser, sendEvent);
}

qint64 Constants::GetRemoteLong(const QString& param, bool newUser, bool sendEvent)
{
    return GetRemote<qint64>(param, newUser, sendEvent);
}

bool Constants::GetRemoteBool(const QString& param, bool newUser, bool sendEvent)
{
    return GetRemote<bool>(param, newUser, sendEvent);
}

QStringList Constants::GetRemoteList(const QString& param) const
{
    const QString text = constDic.ValueOr(param);
    // A missing parameter gives an empty list, but an empty text gives a list with one empty
    // entry.
    return text.isNull() ? QStringList() : text.split(u',');
}

void Constants::Fix(const QString& param, const QString& stored, const QString& variant)
{
    Preferences::Instance->SetString(param, stored);
    // The value is stored by now, so a handler that throws costs only the event: the failure is
    // logged and the caller still gets its value.
    try {
        if (TrackVariant)
            TrackVariant(param + u"Set"_s, variant);
    } catch (const std::exception& error) {
        Log::Error(Format(u"trackConfigSetEvent: {0}", error.what()));
    }
}

void Constants::Changed() { changes = ++lastChange; }

void Constants::RefreshRemoteConfig()
{
    Log::Info(u"RefreshRemoteConfig..."_s);
    routines.Start(FetchAgain());
}

Routine Constants::FetchFirst()
{
    // After a failure this stays false, and `GetRemote` passes over whatever later refreshes
    // bring.
    remoteConfigInitialized = co_await FetchAndActivate();
    Ready = true;
    // The fetch took its stamp before the flag was set. Live reads switch from defaults to remote
    // values only with the flag, so the stamp must move again.
    Changed();
}

Routine Constants::FetchAgain()
{
    const bool isFetched = co_await FetchAndActivate();
    if (isFetched) {
        Log::Info(u"Constants fetched!"_s);
        ++Version;
    }
}

Task<bool> Constants::FetchAndActivate()
{
    const Settings& settings = *GameSettings::Instance;
    const QString host = settings.Address(settings.RemoteConfigHost);
    try {
        if (!host.isEmpty()) {
            const HttpRequest request{.Url = host + u"/config"_s, .TimeoutSeconds = FETCH_TIMEOUT_SECONDS};
            const HttpResponse response = co_await Send(request);
            if (response.IsSuccess()) {
                // Parsed in full before it is assigned, so a malformed body leaves the earlier
                // values in place. The dictionary is replaced, not merged: a parameter that the
                // service dropped reads as its default again.
                remoteValues = FromJsonText<Dictionary<QString>>(response.Body);
                Changed();
                co_return true;
            }
        }
        Log::Info(u"Constants fetch failed!"_s);
    } catch (const JsonError& error) {
        Log::Error(u"Remote Config failed internal: "_s + error.Message());
    } catch (const std::exception& error) {
        Log::Error(Format(u"Remote Config failed: {0}", error.what()));
    }
    co_return false;
}

} // namespace wrenfall
