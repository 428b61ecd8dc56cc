#pragma once

#include "engine/Singleton.h"
#include "model/surroundings/WorkshopSurroundings.h"

namespace wrenfall {

/// The running game, as its two workshops reach it. Needs the meta manager, and must outlast the workshops' play.
class WorkshopHost : public Singleton<WorkshopHost> {
public:
    /// `notifications` may be none.
    explicit WorkshopHost(LocalNotifications* notifications);
    ~WorkshopHost();

    WorkshopSurroundings Surroundings() const;

private:
    struct Adapters;

    std::unique_ptr<Adapters> adapters;
    LocalNotifications* notifications;
};

} // namespace wrenfall
