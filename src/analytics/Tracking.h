#pragma once

#include "analytics/TrackingManager.h"

/// The way in for everyone who has something to report. Outside a running game all of it does nothing.
namespace wrenfall::Tracking {

TrackingManager& Manager();

/// Sets each of `values` as the event's custom data, and tracks the event in the category "General".
void TrackEvent(const Name& eventName, const EventParameters& values = {});
void TrackJavaScriptError(const QString& error);
/// Tells the attribution service which variant of an experiment the player got.
void TrackTenjinUserBucket(const QString& bucketName, int value);

} // namespace wrenfall::Tracking
