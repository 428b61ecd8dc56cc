#pragma once

#include "model/surroundings/WorkshopConstants.h"
#include "model/surroundings/WorkshopLeaderboards.h"
#include "model/surroundings/WorkshopMeta.h"
#include "model/surroundings/WorkshopOwner.h"
#include "model/surroundings/WorkshopPremium.h"
#include "model/surroundings/WorkshopScreens.h"
#include "model/surroundings/WorkshopTracking.h"

namespace wrenfall {

class Clock;
class FirstAdWatch;
class LocalNotifications;
class Random;

/// The do-nothing form of an interface. It has no state, so every thread may share it.
template <class Interface>
Interface& Absent()
{
    static Interface absent;
    return absent;
}

/// Everything outside a workshop that its rules depend on. The running game supplies all of it; the backend and the
/// tests name only what they care about: `{.Meta = myMeta}`. Each must last for as long as the workshop is played.
struct WorkshopSurroundings {
    WorkshopMeta& Meta = Absent<WorkshopMeta>();
    const WorkshopPremium& Premium = Absent<WorkshopPremium>();
    const WorkshopConstants& Constants = Absent<WorkshopConstants>();
    WorkshopOwner& Owner = Absent<WorkshopOwner>();
    WorkshopScreens& Screens = Absent<WorkshopScreens>();
    WorkshopTracking& Tracking = Absent<WorkshopTracking>();
    WorkshopLeaderboards& Leaderboards = Absent<WorkshopLeaderboards>();

    /// Without a clock, the date is always 0.
    const wrenfall::Clock* Clock = nullptr;
    /// Without chance, every loaded factory stands at the start of its cycle.
    wrenfall::Random* Random = nullptr;
    LocalNotifications* Notifications = nullptr;
    /// Needs the clock.
    FirstAdWatch* FirstAd = nullptr;
};

} // namespace wrenfall
