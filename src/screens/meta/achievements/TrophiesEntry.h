#pragma once

#include "engine/binding/Context.h"

#include <QColor>

namespace wrenfall {

/// One event of the trophy room: in how many runs the player won each medal.
class TrophiesEntry : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The event's name as the trophy room shows it.
    BOUND(QString, EventName)
    /// Runs with at least that medal: a gold run counts in all three.
    BOUND(int, BronzeMedalsAmount, 0)
    BOUND(int, SilverMedalsAmount, 0)
    BOUND(int, GoldenMedalsAmount, 0)
    /// The medal grows with the count.
    BOUND(QString, BronzeMedalIcon)
    BOUND(QString, SilverMedalIcon)
    BOUND(QString, GoldenMedalIcon)
    BOUND(bool, BronzeEventIconSet, false)
    BOUND(bool, SilverEventIconSet, false)
    BOUND(bool, GoldenEventIconSet, false)
    /// The event's token in the medal's colour, once that medal was won.
    BOUND(QString, BronzeEventIcon)
    BOUND(QString, SilverEventIcon)
    BOUND(QString, GoldenEventIcon)
    BOUND(QColor, IconBackgroundColor)

public:
    explicit TrophiesEntry(int index) : Index(index) {}

    /// In the list of events.
    const int Index;
};

} // namespace wrenfall
