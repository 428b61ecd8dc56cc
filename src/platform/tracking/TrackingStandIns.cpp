#include "platform/tracking/TrackingStandIns.h"

#include "platform/tracking/TrackingJournal.h"

#include <QJsonDocument>

namespace wrenfall {
namespace {

/// A service that signs its lines in the journal with its name.
template <class Service>
class StandIn : public Service {
public:
    StandIn(TrackingJournal& journal, const char* serviceName) : journal(journal), serviceName(serviceName) {}

protected:
    void Record(const char* call, const QString& name = {}, const EventParameters& data = {})
    {
        journal.Record(serviceName, call, name, data);
    }

private:
    TrackingJournal& journal;
    // Keeps only the pointer, so the text must live as long as the service; the names given in
    // `All` are string literals.
    const char* serviceName;
};

class AnalyticsStandIn final : public StandIn<AnalyticsService> {
public:
    using StandIn::StandIn;

    void LogEvent(const QString& name, const Parameters& parameters) override
    {
        EventParameters data;
        // Each value is a `std::variant`; the `QVariant` takes over the alternative it currently
        // holds, so a number stays a number in the journal.
        for (const auto& [key, value] : parameters)
            data[key] = QVariant::fromStdVariant(value);
        Record("event", name, data);
    }
    void SetUserId(const QString& id) override { Record("user", id); }
    void SetUserProperty(const QString& name, const QString& value) override
    {
        Record("property", name, {{u"value"_s, value}});
    }
};

class CrashReporterStandIn final : public StandIn<CrashReporter> {
public:
    using StandIn::StandIn;

    void RecordNonFatal(const std::exception& exception) override { Record("non-fatal", ToText(exception.what())); }
};

class AppEventsStandIn final : public StandIn<AppEventsService> {
public:
    using StandIn::StandIn;

    // Answers before returning and leaves no entry. An empty `onCompleted` would throw here.
    void Initialize(std::function<void(bool)> onCompleted) override { onCompleted(true); }
    void SetDataProcessingOptions(const QStringList& options) override { Record("options", options.join(u',')); }
    void ActivateApp() override { Record("activate"); }
    void LogAppEvent(const QString& name, const EventParameters& parameters) override
    {
        Record("event", name, parameters);
    }
};

class AttributionStandIn final : public StandIn<AttributionService> {
public:
    using StandIn::StandIn;

    void Initialize(const QString&) override { Record("initialize"); }
    void SetOptedIn(bool isOptedIn) override { Record(isOptedIn ? "opt-in" : "opt-out"); }
    void Connect() override { Record("connect"); }
    void SendEvent(const QString& name, const QString& value) override
    {
        // Null and empty differ: a null value gives an entry without data, while an empty string
        // is still written under "value".
        Record("event", name, value.isNull() ? EventParameters{} : EventParameters{{u"value"_s, value}});
    }
    void GetDeferredDeepLink(std::function<void(const Dictionary<QString>&)> onAnswer) override
    {
        onAnswer({{u"ad_network"_s, u"organic"_s}, {QString::fromUtf16(CLICKED_LINK_KEY), u"false"_s}});
    }
};

class ConversionStandIn final : public StandIn<ConversionService> {
public:
    using StandIn::StandIn;

    // Keeps the address, so the listener must stay alive until the last `Start`.
    void Initialize(const QString&, Listener& newListener) override { listener = &newListener; }
    void Start() override
    {
        Record("start");
        // Without an earlier `Initialize` there is nobody to answer, and `Start` only leaves its
        // entry.
        if (listener)
            listener->OnConversionDataSuccess(uR"({"status":"Organic"})"_s);
    }
    void SendEvent(const QString& name, const Dictionary<QString>& values) override
    {
        EventParameters data;
        for (const auto& [key, value] : values)
            data[key] = value;
        Record("event", name, data);
    }
    EventParameters CallbackTextToMap(const QString& text) const override
    {
        // Text that is not a JSON object, such as an array or broken JSON, ends as an empty map
        // instead of an error.
        const QVariantMap values = QJsonDocument::fromJson(text.toUtf8()).toVariant().toMap();
        EventParameters map;
        for (const auto& [key, value] : values.asKeyValueRange())
            map[key] = value;
        return map;
    }
    void Log(const QString& text) override { Record("log", text); }

private:
    Listener* listener = nullptr;
};

/// Nobody sends pushes to a desktop.
class PushStandIn final : public StandIn<PushNotificationService> {
public:
    using StandIn::StandIn;

    void Initialize(const QString&, const QString& androidAppId, Handler) override
    {
        // The handler is dropped, so it is never called.
        Record("initialize", androidAppId);
    }
};

} // namespace

struct TrackingStandIns::All {
    // Must stay the first member: the initializers below read it, and members are initialized in
    // the order of their declaration.
    TrackingJournal& Journal;
    AnalyticsStandIn Analytics{Journal, "analytics"};
    CrashReporterStandIn Crashes{Journal, "crashes"};
    AppEventsStandIn AppEvents{Journal, "app-events"};
    AttributionStandIn Attribution{Journal, "attribution"};
    ConversionStandIn Conversions{Journal, "conversions"};
    PushStandIn Push{Journal, "push"};
};

TrackingStandIns::TrackingStandIns(TrackingJournal& journal) : all(new All{journal}) {}

// Defined here because `unique_ptr` needs the complete `All` to delete it, and the header only
// declares that type.
TrackingStandIns::~TrackingStandIns() = default;

TrackingServices TrackingStandIns::Services() const
{
    return {all->Analytics, all->Crashes, all->AppEvents, all->Attribution, all->Conversions, all->Push};
}

} // namespace wrenfall
