#pragma once

#include "backend/Call.h"
#include "model/hub/KynCampaign.h"

namespace wrenfall::backend {

/// One turn of the events' calendar, in Unix seconds.
struct ScheduledEvent {
    QString Id;
    /// Counts the runs of this event, from 1.
    int Number = 0;
    qint64 Start = 0;
    qint64 End = 0;
};

/// Seconds from one event's start to the next one's.
qint64 EventTurnSeconds();
/// Turn 0 is announced at the calendar's start. The calendar must have events.
ScheduledEvent EventOfTurn(const BackendSettings& settings, qint64 turn);

/// The news, the offer and the deals and events around now, for one account.
std::vector<KynCampaign> CampaignsFor(const Call& call, const QString& accountId);

} // namespace wrenfall::backend
