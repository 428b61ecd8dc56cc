#pragma once

#include "engine/binding/Context.h"

namespace wrenfall {

/// What one medal of an event earns, for everyone and for a VIP.
class EventRewardsContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The reward that waits includes this medal.
    BOUND(bool, GoalUnlocked, false)
    /// As of the last opening of the goals.
    BOUND(bool, IsVIP, false)
    /// The goal without its highlight.
    BOUND(QString, GoalProduct)
    BOUND(QString, TokenIcon)
    /// The token in the colour of this medal.
    BOUND(QString, MedalTokenIcon)
    BOUND(int, TokenCount, 0)
    BOUND(int, TokenCountVIP, 0)
    /// -1 for a reward that the inventory lacks.
    BOUND(int, PremiumCount, 0)
    BOUND(int, PremiumCountVIP, 0)

public:
    /// Bronze is 1, silver 2 and gold 3.
    explicit EventRewardsContext(int medal) : Medal(medal) {}

    const int Medal;

    /// Reads the two reward products of this medal.
    void UpdateFromPrices();
    /// An empty token shows no token, and its medal colours of nothing.
    void UpdateToken(const QString& token);
    Q_INVOKABLE void OnVIPInfo();
};

} // namespace wrenfall
