#pragma once

#include "engine/binding/Collection.h"
#include "engine/binding/Context.h"

Q_MOC_INCLUDE("screens/shop/speed/BonusEntry.h")

namespace wrenfall {

class BonusEntry;
class GameModel;

/// The speed boost of one workshop, which videos start and prolong. It offers itself when the boost runs low.
class BonusSelectionContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND_CHILD(BonusEntry, SpeedEntry)
    /// Holds the speed entry.
    BOUND_LIST(BonusEntry, RemainingTimeEntries)
    /// Stays empty.
    BOUND_LIST(BonusEntry, BonusEntries)
    BOUND(bool, BlinkBonusButton, false)
    BOUND(QString, BonusSelectionDescription)

public:
    /// Seconds of speed boost below which the popup offers more.
    static constexpr float SPEED_REMAINING_TIME_THRESHOLD = 720;
    /// Seconds of the program's run before it may open by itself.
    static constexpr double QUIET_START = 10;

    explicit BonusSelectionContext(GameModel& model);
    ~BonusSelectionContext() override;

    void Update(float elapsed);

private:
    bool MayOpenByItself() const;

    GameModel& model;
    float lastRemainingSpeedTime = 0;
};

} // namespace wrenfall
