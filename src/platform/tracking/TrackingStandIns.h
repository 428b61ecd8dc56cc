#pragma once

#include "platform/tracking/TrackingServices.h"

#include <memory>

namespace wrenfall {

class TrackingJournal;

/// Desktop stand-ins for the tracking services. Each writes its calls into the journal; nothing leaves the machine.
/// Those that answer do so at once, and take every player for one who came by no advertisement.
class TrackingStandIns {
public:
    explicit TrackingStandIns(TrackingJournal& journal);
    ~TrackingStandIns();

    TrackingServices Services() const;

private:
    struct All;

    std::unique_ptr<All> all;
};

} // namespace wrenfall
