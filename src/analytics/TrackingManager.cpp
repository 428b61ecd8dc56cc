/*
 * Delivers events to analytics, the hub and the app event service. `TrackEvent` adds the custom
 * data collected for the name and hands over to `SendToAll`, which tries analytics first and then
 * `TrackDefaultEvent` for the other two. Sending runs inside `Attempt` or `AttemptOrLog`, so a
 * standard exception ends in the log and not in the game. The constructor makes the object the
 * live one that `Tracking::Manager` returns, and the destructor withdraws it.
 */
#include "analytics/TrackingManager.h"

#include "analytics/StandardEvents.h"
#include "config/Settings.h"
#include "engine/Log.h"
#include "loca/LocaHelper.h"

#include <QRegularExpression>

namespace wrenfall {
namespace {

// Applied by `TrackEvent` and `TrackDefaultEvent`; a name given straight to `SendToAnalytics` is
// not cut.
constexpr int MAX_NAME_LENGTH = 40;
constexpr int MAX_EXCEPTION_LENGTH = 99;

std::optional<AnalyticsService::Value> ToAnalyticsValue(const QVariant& value)
{
    // The stored type decides, not what the value could be converted to: `true` becomes 1, the
    // text "5" stays text, and an unsigned int gives none.
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::LongLong: return value.toLongLong();
    case QMetaType::Float:
    case QMetaType::Double: return value.toDouble();
    case QMetaType::QString: return value.toString();
    default: return std::nullopt;
    }
}

/// None when a value has a type that the service does not know. Throws `Error` for a missing value.
std::optional<AnalyticsService::Parameters> ToAnalyticsParameters(const EventParameters& parameters)
{
    AnalyticsService::Parameters typed;
    for (const auto& [key, value] : parameters) {
        // A missing value gives up the whole set at once, while an unknown type lets the loop go
        // on, so that every such value before the end is logged.
        if (value.isNull())
            throw Error(key + u" has no value"_s);
        if (const auto converted = ToAnalyticsValue(value))
            typed[key] = *converted;
        else
            Log::Error(Format(u"Invalid object type for Firebase tracking! {0}: {1}", key, value.typeName()));
    }
    // Each value that was not converted leaves `typed` one entry short, so the event is refused as
    // a whole and not sent in part. An empty set passes.
    return typed.Count() == parameters.Count() ? std::optional(std::move(typed)) : std::nullopt;
}

void LogForDeveloper(const QString& name, const QString& label, qint64 value, const EventParameters& parameters)
{
    // The settings may not exist yet, so the pointer is tested before the flag.
    if (!GameSettings::Instance || !GameSettings::Instance->Development)
        return;
    QString line =
        Format(u"Tracking event '{0}' with {1}{2} custom data:", name, label.isNull() ? QString() : u"label "_s + label,
               value > 0 ? Format(u"value {0}", value) : QString());
    for (const auto& [key, data] : parameters)
        line += Format(u"\n\t{0}: {1}", key, data.toString());
    Log::Info(line);
}

} // namespace

TrackingManager::TrackingManager(const TrackingServices& services, TrackingHost& host) : services(services), host(&host)
{
    live = this;
    // `services` is the parameter here and hides the member of the same name. The callback keeps
    // `this`, and the flag that it sets opens the way for app events in `TrackDefaultEvent`.
    services.AppEvents.Initialize([this](bool isInitialized) { OnFacebookInitialized(isInitialized); });
}

TrackingManager::~TrackingManager()
{
    // A newer manager may have taken over `live` in the meantime, and must stay reachable when
    // this one goes.
    if (live == this)
        live = nullptr;
}

void TrackingManager::OnFacebookInitialized(bool isInitialized)
{
    if (!isInitialized)
        return Log::Error(u"Error while initializing Facebook SDK."_s);
    services->AppEvents.SetDataProcessingOptions({});
    services->AppEvents.ActivateApp();
    // Set last, so that `TrackDefaultEvent` leaves the service out until the options are given and
    // the app is activated.
    isFacebookInitialized = true;
}

void TrackingManager::SetCustomData(const Tracking::Name& eventName, const Tracking::Name& key, const QVariant& value)
{
    // Without services nothing is collected, since nothing would be sent. A second value for the
    // same key replaces the first, and `TrackEvent` does not clear the data, so it goes along with
    // later events of that name too.
    if (services)
        currentEventData[eventName][key] = value;
}

void TrackingManager::SetCustomData(std::initializer_list<Tracking::Name> eventNames, const Tracking::Name& key,
                                    const QVariant& value)
{
    for (const Tracking::Name& eventName : eventNames)
        SetCustomData(eventName, key, value);
}

// The category is not used, and label and value appear only in the developer's log. Whatever the
// services should receive besides the name has to be set as custom data first.
void TrackingManager::TrackEvent(const Tracking::Name& eventName, const Tracking::Name&, const QString& label,
                                 qint64 value)
{
    Attempt("TrackEvent", [&] {
        // These two names also count as activation components, which may complete a milestone
        // before the event itself is sent.
        if (eventName == u"DaysPlayed2"_s)
            SetActivationComponent(SecondDay);
        else if (eventName == u"DaysPlayed5"_s)
            SetActivationComponent(FifthDay);

        const QString name = eventName.left(MAX_NAME_LENGTH);
        const EventParameters parameters = currentEventData.ValueOr(name);
        SendToAll(name, parameters);
        LogForDeveloper(name, label, value, parameters);
    });
}

void TrackingManager::TrackDefaultEvent(const QString& eventName, const EventParameters& parameters)
{
    if (eventName.isEmpty())
        return;
    static const QRegularExpression forbidden(u"[^0-9a-zA-Z_]"_s);
    // Cuts first and strips afterwards, so the result can be shorter than the limit:
    // "Event_x-1_Progress2" becomes "Event_x1_Progress2".
    const QString name = eventName.left(MAX_NAME_LENGTH).remove(forbidden);

    TrackVessahubEvent(name, parameters);
    if (isFacebookInitialized) {
        // Guarded apart from the hub call, so that a failure in one does not keep the event from
        // the other.
        AttemptOrLog(u"Error while sending Facebook event: "_s,
                     [&] { services->AppEvents.LogAppEvent(name, parameters); });
    }
}

void TrackingManager::TrackVessahubEvent(const QString& eventName, const EventParameters& parameters)
{
    AttemptOrLog(u"Error while sending Vessahub event: "_s, [&] { host->TrackHubEvent(eventName, parameters); });
}

void TrackingManager::TrackAttributionEvent(const QString& eventName, const QString& value)
{
    AttemptOrLog(Format(u"Error while sending {0} event to Tenjin: ", eventName),
                 [&] { services->Attribution.SendEvent(eventName, value); });
}

void TrackingManager::TrackException(const QString& text, bool isFatal, const std::exception* exception)
{
    Attempt("TrackException", [&] {
        SendToAll(u"exception"_s, {{u"content"_s, text.left(MAX_EXCEPTION_LENGTH)}, {u"fatal"_s, isFatal ? 1 : 0}});
        // Reached only if the event above went through without throwing; an error known only by
        // its text leaves no crash record.
        if (exception)
            services->Crashes.RecordNonFatal(*exception);
    });
}

void TrackingManager::TrackScreen(const QString& screenName)
{
    Attempt("TrackScreen", [&] {
        // Analytics learns the screen as a property that the next screen replaces; the event below
        // goes only to the hub and the app event service.
        services->Analytics.SetUserProperty(u"GameProgress"_s, screenName);
        TrackDefaultEvent(u"Intro_"_s + screenName);
    });
}

void TrackingManager::TrackEventLevel(const QString& eventName, int level)
{
    Attempt("TrackEventLevel", [&] {
        // For the event "Moon" at level 3, the property "Moon" becomes "Level3" and the event is
        // "Event_Moon_Progress3".
        services->Analytics.SetUserProperty(eventName, Format(u"Level{0}", level));
        const QString name = Format(u"Event_{0}_Progress{1}", eventName, level);
        SendToAll(name);
        Log::Info(u"Log "_s + name);
    });
}

void TrackingManager::SetUserId(const QString& id)
{
    Attempt("SetUserId", [&] {
        services->Analytics.SetUserId(id);
        services->Analytics.SetUserProperty(u"SystemLanguage"_s, LocaHelper::Get2LetterISOCodeFromSystemLanguage());
    });
}

void TrackingManager::SetUserProperty(const QString& name, const QString& value)
{
    Attempt("SetUserProperty", [&] { services->Analytics.SetUserProperty(name, value); });
}

void TrackingManager::AppOpened()
{
    Attempt("AppOpened", [&] { SendToAnalytics(StandardEvents::APP_OPEN); });
}

void TrackingManager::Attempt(const char* operation, const std::function<void()>& body)
{
    AttemptOrLog(Format(u"{0} Error: ", operation), body);
}

void TrackingManager::AttemptOrLog(const QString& failurePrefix, const std::function<void()>& body)
{
    // This lets the bodies use `services` and `host` without checks of their own, and makes a
    // default-built manager silent.
    if (!services)
        return;
    try {
        // Runs at once on the calling thread, so bodies may capture locals by reference. What does
        // not derive from `std::exception` passes through.
        body();
    } catch (const std::exception& failure) {
        Log::Error(failurePrefix + ToText(failure.what()));
    }
}

void TrackingManager::SendToAll(const QString& eventName, const EventParameters& parameters)
{
    // Analytics decides for all: if it cannot take a value, the hub and the app event service do
    // not get the event either.
    if (SendToAnalytics(eventName, parameters))
        TrackDefaultEvent(eventName, parameters);
}

bool TrackingManager::SendToAnalytics(const QString& eventName, const EventParameters& parameters)
{
    // Has no guard of its own: it needs services to be present and may throw for a missing value,
    // so it must be called from within `Attempt`.
    const auto typed = ToAnalyticsParameters(parameters);
    if (typed)
        services->Analytics.LogEvent(eventName, *typed);
    return typed.has_value();
}

} // namespace wrenfall
