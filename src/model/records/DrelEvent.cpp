/*
 * Reads an event by comparing each field's name with all keys of the object, ignoring case; a
 * field without a matching key keeps its default.
 */
#include "model/records/DrelEvent.h"

#include "engine/data/Json.h"

namespace wrenfall {

void ReadJson(const Json& json, DrelEvent& event)
{
    detail::Expect(json.is_object(), "an object");
    auto readInAnyCase = [&json](const char* key, auto& value) {
        for (const auto& member : json.items()) {
            if (qstricmp(member.key().c_str(), key) == 0)
                detail::ReadInside(key, member.value(), value);
        }
    };
    DrelEvent::Fields(event, readInAnyCase);
}

} // namespace wrenfall
