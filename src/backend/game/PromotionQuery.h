#pragma once

#include "backend/Call.h"

namespace wrenfall::backend {

/// One of the hub's campaigns, as the game passes it on with a request.
struct NamedPromotion {
    QString Name;
    qint64 StartMs = 0;
    qint64 EndMs = 0;
};

/// Reads "?events=start-end-name,...", whose times are seconds from now. Skips what is unreadable or over.
std::vector<NamedPromotion> PromotionsOf(const Call& call);

} // namespace wrenfall::backend
