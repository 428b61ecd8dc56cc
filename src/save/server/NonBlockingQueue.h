#pragma once

#include <memory>
#include <vector>

namespace wrenfall {

class NonBlockingQueueEntry;
struct MetaData;
struct PremiumInventory;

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
    /// The server accepted the head. While requests sent earlier still await their answers, the head is kept for
    /// them: those answers were made before the server had heard of it.
    void Acknowledge(bool isAnyRequestDue);
    /// The server did not: undoes and drops every entry, and hands back the head.
    std::unique_ptr<NonBlockingQueueEntry> Refuse();

    /// How many entries the server has accepted so far. A request notes it when it goes out.
    int Acknowledgements() const { return acknowledgements; }
    /// Once no request is due any more.
    void ForgetAcknowledged();
    /// Gives records that the server made for a request sent after `acknowledgementsAtSend` acknowledgements the
    /// effects that it had not heard of yet. Since other calls wait for an empty queue before they are sent, that is
    /// every entry still queued, and every one accepted since.
    void Reapply(int acknowledgementsAtSend, MetaData* meta, PremiumInventory* inventory) const;

private:
    struct Accepted {
        std::unique_ptr<NonBlockingQueueEntry> Entry;
        /// The count of acknowledgements with this one.
        int Number;
    };

    std::vector<std::unique_ptr<NonBlockingQueueEntry>> entries;
    bool isHeadInFlight = false;
    std::vector<Accepted> acknowledged;
    int acknowledgements = 0;
};

} // namespace wrenfall
