#pragma once

#include <QVariant>

namespace wrenfall {

/// What a workshop reports to analytics. As it stands: nobody listens.
class WorkshopTracking {
public:
    virtual ~WorkshopTracking() = default;

    /// Goes out with the next event of that name.
    virtual void SetCustomData(const QString& /*eventName*/, const QString& /*key*/, const QVariant& /*value*/) {}
    /// An event without a value. The label may be none.
    virtual void TrackEvent(const QString& /*eventName*/, const QString& /*category*/, const QString& /*label*/) {}
    /// Never fatal.
    virtual void TrackException(const QString& /*text*/) {}
    virtual void TrackScreen(const QString& /*screenName*/) {}
    virtual void TrackEventLevel(const QString& /*eventName*/, int /*level*/) {}
    virtual void TrackFirstAdAvailable(float /*secondsSinceLoad*/) {}
    /// A custom event for install attribution.
    virtual void TrackAttribution(const QString& /*eventName*/, const QString& /*value*/) {}
    virtual void TutorialStart() {}
    virtual void TutorialEnd() {}
    virtual void SessionTransaction() {}
};

} // namespace wrenfall
