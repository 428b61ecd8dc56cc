/*
 * Hashes a workshop's JSON and measures how long the server has held it. The core and event
 * methods share two helpers and differ only in the storage time they pass.
 */
#include "model/records/SaveWrapper.h"

#include "engine/data/SerializationHelper.h"

namespace wrenfall {
namespace {

QString HashOf(const QString& json, const QString& serverTimes, HashForm form, const QString& seed)
{
    // The times are appended as text, storage time first, so their order and exact digits affect
    // the hash.
    return SerializationHelper::Hash(form == HashForm::Server ? json + serverTimes : json, seed);
}

float SecondsBetween(const QString& earlierMs, const QString& laterMs)
{
    bool hasEarlier = false;
    bool hasLater = false;
    const qint64 earlier = earlierMs.toLongLong(&hasEarlier);
    const qint64 later = laterMs.toLongLong(&hasLater);
    if (!hasEarlier || !hasLater || earlier < 0 || later < earlier)
        return 0;
    // The difference is taken in whole milliseconds first, because a float cannot hold a
    // present-day clock value exactly: 5000 and 7500 give 2.5 seconds.
    return static_cast<float>(later - earlier) * 0.001f;
}

} // namespace

QString SaveWrapper::CoreHash(const QString& json, HashForm form, const QString& seed) const
{
    return HashOf(json, LastModified + CurrentTime, form, seed);
}

QString SaveWrapper::EventHash(const QString& json, HashForm form, const QString& seed) const
{
    return HashOf(json, LastModifiedEvent + CurrentTime, form, seed);
}

float SaveWrapper::SecondsSinceCoreStored() const { return SecondsBetween(LastModified, CurrentTime); }

float SaveWrapper::SecondsSinceEventStored() const { return SecondsBetween(LastModifiedEvent, CurrentTime); }

} // namespace wrenfall
