/*
 * Forwards each report to the live manager or, when there is none, to one without services, so
 * callers need no null check.
 */
#include "analytics/Tracking.h"

namespace wrenfall::Tracking {

TrackingManager& Manager()
{
    static TrackingManager mute;
    // Looked up on every call, because the live manager can change.
    return TrackingManager::live ? *TrackingManager::live : mute;
}

void TrackEvent(const Name& eventName, const EventParameters& values)
{
    // The data must be in place before the event is tracked.
    for (const auto& [key, value] : values)
        Manager().SetCustomData(eventName, key, value);
    Manager().TrackEvent(eventName);
}

void TrackJavaScriptError(const QString& error) { Manager().TrackException(u"JavaScriptError "_s + error, true); }

void TrackTenjinUserBucket(const QString& bucketName, int value)
{
    Manager().TrackAttributionEvent(u"bucket_"_s + bucketName, ToText(value));
}

} // namespace wrenfall::Tracking
