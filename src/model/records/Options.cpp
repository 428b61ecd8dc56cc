/*
 * Reads settings straight into their fields, past the setters, and therefore raises the change
 * flags itself; settings without a key keep their values.
 */
#include "model/records/Options.h"

#include "engine/data/Json.h"

namespace wrenfall {

void ReadJson(const Json& json, Options& options)
{
    detail::Expect(json.is_object(), "an object");
    auto readAndMark = [&](const char* key, auto& setting) {
        if (const Json* member = detail::FindMember(json, key)) {
            detail::ReadInside(key, *member, setting);
            options.ChangedSinceSave = true;
        }
    };
    Options::Fields(options, readAndMark);

    // These are the settings whose setters use SetRemote, so the two lists must change together.
    for (const char* key : {"BetaRating", "Music", "Sound", "Portrait", "DynastyRank", "ConsentTime"})
        options.ChangedSinceSaveRemote |= json.contains(key);
}

} // namespace wrenfall
