#pragma once

#include "engine/data/Dictionary.h"

#include <QVariant>

#include <functional>
#include <variant>

namespace wrenfall {

/// An event's parameters as their sender gave them.
using EventParameters = Dictionary<QVariant>;

/// The analytics service, which knows three types of parameter.
class AnalyticsService {
public:
    using Value = std::variant<qint64, double, QString>;
    using Parameters = Dictionary<Value>;

    virtual ~AnalyticsService() = default;
    virtual void LogEvent(const QString& name, const Parameters& parameters = {}) = 0;
    virtual void SetUserId(const QString& id) = 0;
    virtual void SetUserProperty(const QString& name, const QString& value) = 0;
};

class CrashReporter {
public:
    virtual ~CrashReporter() = default;
    virtual void RecordNonFatal(const std::exception& exception) = 0;
};

/// The social network's app events.
class AppEventsService {
public:
    virtual ~AppEventsService() = default;
    virtual void Initialize(std::function<void(bool isInitialized)> onCompleted) = 0;
    virtual void SetDataProcessingOptions(const QStringList& options) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const QString& name, const EventParameters& parameters) = 0;
};

/// The attribution service that every install reports to.
class AttributionService {
public:
    /// In a deferred deep link: "true" when the player came through the service's link.
    static constexpr char16_t CLICKED_LINK_KEY[] = u"clicked_link";

    virtual ~AttributionService() = default;
    virtual void Initialize(const QString& apiKey) = 0;
    virtual void SetOptedIn(bool isOptedIn) = 0;
    /// Reports a session.
    virtual void Connect() = 0;
    virtual void SendEvent(const QString& name, const QString& value = {}) = 0;
    virtual void GetDeferredDeepLink(std::function<void(const Dictionary<QString>&)> onAnswer) = 0;
};

/// The second attribution service, which only a share of the players starts.
class ConversionService {
public:
    class Listener {
    public:
        virtual void OnConversionDataSuccess(const QString& data) = 0;
        virtual void OnConversionDataFail(const QString& error) = 0;
        virtual void OnAppOpenAttribution(const QString& data) = 0;
        virtual void OnAppOpenAttributionFailure(const QString& error) = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~ConversionService() = default;
    virtual void Initialize(const QString& developerKey, Listener& listener) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const QString& name, const Dictionary<QString>& values) = 0;
    /// Reads the text that a listener is handed.
    virtual EventParameters CallbackTextToMap(const QString& text) const = 0;
    virtual void Log(const QString& text) = 0;
};

/// The service that delivers marketing pushes.
class PushNotificationService {
public:
    using Handler = std::function<void(const QString& message, const EventParameters& data, bool wasAppActive)>;

    virtual ~PushNotificationService() = default;
    virtual void Initialize(const QString& iosAppId, const QString& androidAppId, Handler onReceived) = 0;
};

struct TrackingServices {
    AnalyticsService& Analytics;
    CrashReporter& Crashes;
    AppEventsService& AppEvents;
    AttributionService& Attribution;
    ConversionService& Conversions;
    PushNotificationService& Push;
};

} // namespace wrenfall
