/*
 * Finds a key's number by comparing the text with each enumerator's name in turn, stopping before
 * `Max`.
 */
#include "analytics/TrackingCatalogue.h"

namespace wrenfall::Tracking {
namespace {

template <class Keys>
int IndexOf(const QString& name)
{
    for (int index = 0; index < static_cast<int>(Keys::Max); ++index) {
        // The keys start at 1, so 0 has no enumerator to name it and answers to the text "0".
        if (name == (index == 0 ? Name("0") : Name(static_cast<Keys>(index))))
            return index;
    }
    return -1;
}

} // namespace

int DimensionIdxForString(const QString& name) { return IndexOf<CustomDimensions>(name); }

int MetricIdxForString(const QString& name) { return IndexOf<CustomMetrics>(name); }

} // namespace wrenfall::Tracking

#include "moc_TrackingCatalogue.cpp"
