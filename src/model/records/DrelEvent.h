#pragma once

#include "engine/data/Dictionary.h"
#include "engine/data/JsonFwd.h"
#include "engine/data/Record.h"

namespace wrenfall {

/// One entry of the list of events that the trophy room shows.
struct DrelEvent {
    QString Name;
    QString AltAchievementName;
    QString Description;
    QString TokenIcon;
    bool Active = false;
    /// By tier.
    Dictionary<int> Medals = {{u"bronze"_s, 0}, {u"silver"_s, 0}, {u"golden"_s, 0}};

    JSON_FIELDS(FIELD(Name), FIELD(AltAchievementName), FIELD(Description), FIELD(TokenIcon), FIELD(Active),
                FIELD(Medals))
};

/// The list is written by hand, so its keys may have any case.
void ReadJson(const Json& json, DrelEvent& event);

} // namespace wrenfall
