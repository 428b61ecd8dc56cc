/*
 * A count is saved as a plain number, and reading one applies the cap again.
 */
#include "model/CappedCount.h"

#include "engine/data/Json.h"

namespace wrenfall {

Json ToJson(const CappedCount& count) { return count.Value(); }

void ReadJson(const Json& json, CappedCount& count) { count = FromJson<int>(json); }

} // namespace wrenfall
