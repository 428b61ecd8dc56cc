#pragma once

#include <memory>
#include <vector>

namespace wrenfall {

class NonBlockingQueueEntry;

/// The calls whose effect the player already sees and the server has yet to acknowledge, oldest first.
class NonBlockingQueue {
public:
    NonBlockingQueue();
    ~NonBlockingQueue();

    bool IsEmpty() const { return entries.empty(); }

    /// Merges the call into the first unsent entry that takes it, or appends it.
    void Add(std::unique_ptr<NonBlockingQueueEntry> entry);
    /// The head, from now on in flight; none when the queue is empty or its head is in flight already.
    NonBlockingQueueEntry* Pull();
    /// The server accepted the head.
    void Acknowledge();
    /// The server did not: undoes and drops every entry, and hands back the head.
    std::unique_ptr<NonBlockingQueueEntry> Refuse();

private:
    std::vector<std::unique_ptr<NonBlockingQueueEntry>> entries;
    bool isHeadInFlight = false;
};

} // namespace wrenfall
