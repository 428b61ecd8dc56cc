#pragma once

#include "backend/BackendSettings.h"
#include "backend/http/WebAnswer.h"
#include "backend/http/WebRequest.h"

namespace wrenfall {
class Random;
}

namespace wrenfall::backend {

class Database;

inline constexpr qint64 SECOND_MS = 1000;
inline constexpr qint64 HOUR_MS = 3600 * SECOND_MS;
inline constexpr qint64 DAY_MS = 24 * HOUR_MS;

/// One request and all that its route may touch. Calls run one at a time, each inside its own transaction.
struct Call {
    const WebRequest& Request;
    backend::Database& Database;
    const BackendSettings& Settings;
    wrenfall::Random& Random;
    /// Since the epoch. Time stands still during a call.
    qint64 NowMs = 0;

    qint64 NowSeconds() const { return NowMs / SECOND_MS; }
    double SecondsUntil(qint64 timeMs) const { return static_cast<double>(timeMs - NowMs) / SECOND_MS; }
};

} // namespace wrenfall::backend
