#pragma once

#include "model/score/ScoreType.h"

#include <functional>

namespace wrenfall {

/// The leaderboards of the platform's game services. As it stands: there are none.
class WorkshopLeaderboards {
public:
    virtual ~WorkshopLeaderboards() = default;

    virtual bool IsSignedIn() const { return false; }
    /// Empty for a score without a leaderboard.
    virtual QString LeaderboardIdForScore(ScoreType) const { return {}; }
    virtual void ReportScore(int /*value*/, const QString& /*id*/, std::function<void(bool success)> /*onDone*/) {}
};

} // namespace wrenfall
