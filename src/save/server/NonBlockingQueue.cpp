#include "save/server/NonBlockingQueue.h"

#include "engine/Log.h"
#include "save/server/NonBlockingQueueEntry.h"

#include <ranges>

namespace wrenfall {

NonBlockingQueue::NonBlockingQueue() = default;
NonBlockingQueue::~NonBlockingQueue() = default;

void NonBlockingQueue::Add(std::unique_ptr<NonBlockingQueueEntry> entry)
{
    for (const auto& unsent : entries | std::views::drop(isHeadInFlight ? 1 : 0)) {
        if (unsent->Merge(*entry))
            return;
    }
    entries.push_back(std::move(entry));
}

NonBlockingQueueEntry* NonBlockingQueue::Pull()
{
    if (entries.empty() || std::exchange(isHeadInFlight, true))
        return nullptr;
    return entries.front().get();
}

void NonBlockingQueue::Acknowledge(bool isAnyRequestDue)
{
    auto head = std::move(entries.front());
    entries.erase(entries.begin());
    isHeadInFlight = false;
    ++acknowledgements;
    if (isAnyRequestDue)
        acknowledged.push_back({std::move(head), acknowledgements});
}

std::unique_ptr<NonBlockingQueueEntry> NonBlockingQueue::Refuse()
{
    Log::Warning(u"Error for async calls: undo local execution..."_s);
    // Taken out first, since a restored workshop may queue calls of its own.
    auto refused = std::exchange(entries, {});
    isHeadInFlight = false;

    // Newest first: a blueprint that was upgraded and then sold must be back before it can lose the level.
    for (const auto& entry : refused | std::views::reverse)
        entry->Undo();

    // Oldest first: a workshop's earliest snapshot predates all the later calls too.
    QStringList restored;
    for (const auto& entry : refused) {
        const QString workshop = entry->ChangedWorkshop();
        if (!workshop.isNull() && !restored.contains(workshop) && entry->RestoreWorkshop())
            restored.append(workshop);
    }
    return std::move(refused.front());
}

void NonBlockingQueue::ForgetAcknowledged() { acknowledged.clear(); }

void NonBlockingQueue::Reapply(int acknowledgementsAtSend, MetaData* meta, PremiumInventory* inventory) const
{
    for (const Accepted& accepted : acknowledged) {
        if (accepted.Number > acknowledgementsAtSend)
            accepted.Entry->Reapply(meta, inventory);
    }
    for (const auto& entry : entries)
        entry->Reapply(meta, inventory);
}

} // namespace wrenfall
