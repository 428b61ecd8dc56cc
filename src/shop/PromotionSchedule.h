#pragma once

#include "model/shop/PromoDefinition.h"

#include <QStringList>

#include <vector>

namespace wrenfall {

/// A list of promotions at one moment, judged for the current player.
struct PromotionSchedule {
    std::vector<PromoDefinition> Promos;
    /// Seconds, on the two clocks that a promotion may run by.
    double NetworkTime = 0;
    double PlayTime = 0;

    /// The text of each promotion that is shown, its times counted from now. An announcement brings its event along.
    QStringList CurrentTexts() const;

private:
    /// 0 or less when it is not shown.
    double SecondsToShow(const PromoDefinition& promo) const;
    bool IsPlayerEligible(const PromoDefinition& promo) const;
    double EndOfLastPromo() const;
    std::optional<PromoDefinition> AnnouncedEvent(const PromoDefinition& promo) const;
};

} // namespace wrenfall
