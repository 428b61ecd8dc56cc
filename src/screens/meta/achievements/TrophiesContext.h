#pragma once

#include "engine/binding/Collection.h"
#include "engine/binding/Context.h"

Q_MOC_INCLUDE("screens/meta/achievements/TrophiesEntry.h")

namespace wrenfall {

struct DrelEvent;
class GameModel;
class TrophiesEntry;

/// The trophy room: the medals of every event, with the current event first and the best collections after it.
class TrophiesContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND_LIST(TrophiesEntry, NewTrophies)
    /// The medals of all the rows.
    BOUND(int, TotalMedalsAmount, 0)

public:
    /// The rows always come from the core workshop, whichever workshop this was built for.
    explicit TrophiesContext(GameModel& model);

    void ReloadMedals();
    Q_INVOKABLE void ClosePopup();

    /// Grows with the count: none, then A for 1 or 2, B for 3 or 4, C for 5 or 6 and D from 7.
    static QString LookupMedalIcon(const QString& tier, int count);
    /// None for a tier that is not "bronze", "silver" or "golden".
    static QString LookupEventIcon(const QString& tier, const DrelEvent& event);

private:
    GameModel& model;
};

} // namespace wrenfall
