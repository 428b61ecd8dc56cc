#pragma once

#include "save/server/ServerCall.h"

namespace wrenfall {

struct MetaData;
struct PremiumInventory;

/// One queued call, which knows its effect on the storage's records and how to take it back.
class NonBlockingQueueEntry {
public:
    virtual ~NonBlockingQueueEntry() = default;

    /// False when the records lack what the call is about; nothing has changed then.
    virtual bool Apply() = 0;
    virtual void Undo() = 0;
    /// Applies the call once more to records that the server made before it had heard of the call. Either may be
    /// none. Workshops are left alone: the server does not send them back for this.
    virtual void Reapply(MetaData* meta, PremiumInventory* inventory) const = 0;
    /// Takes over a later call that has been applied, when one request can stand for both.
    virtual bool Merge(const NonBlockingQueueEntry& /*later*/) { return false; }
    virtual ServerCall Call() const = 0;

    /// The game type of the workshop that the call has changed, or none. `Undo` leaves workshops alone.
    virtual QString ChangedWorkshop() const { return {}; }
    /// Puts that workshop back as it was before the call.
    virtual bool RestoreWorkshop() const { return false; }

    /// Gets any answer but the acknowledgement.
    std::function<void(const ServerAnswer&)> OnRefused;
};

} // namespace wrenfall
