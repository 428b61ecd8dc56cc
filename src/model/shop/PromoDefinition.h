#pragma once

#include <QString>

#include <optional>

namespace wrenfall {

/// When, and for whom, a promotion runs.
struct PromoDefinition {
    enum PromoFlags : quint64 {
        OnlyOnce = 1,
        /// For a play-time promotion: `PromoEnd` is the running time itself.
        EndIsDuration = 2,
        IsUserTime = 4,
        IsNetworkTime = 8,
        /// `PromoStart` counts from the end of the last promotion.
        IsTimeSinceLastPromo = 16,
        OnlyWillSpend = 32,
        OnlyWillChurn = 64,
        OnlyNeverPaid = 128,
        OnlyPaid = 256,
        Min3d = 512,
        Min7d = 1024,
        Duration15Min = 2048,
    };

    QString PromoName;
    /// Seconds: since 1970 with `IsNetworkTime`, else of play.
    double PromoStart = 0;
    double PromoEnd = 0;
    quint64 Flags = 0;

    /// From "start-end-name-flags", whose times are minutes unless they are network time. None for any other text.
    static std::optional<PromoDefinition> Parse(const QString& definition);

    bool Has(PromoFlags flag) const { return Flags & flag; }
    /// "start-end-name" as it stands in a query, the name percent-encoded.
    QString ToString() const;
};

} // namespace wrenfall
