#pragma once

#include <QString>

namespace wrenfall {

/// What a workshop asks of the premium inventory. As it stands: a player who owns nothing.
class WorkshopPremium {
public:
    virtual ~WorkshopPremium() = default;

    /// Without purchases, neither permanent upgrades nor friends' rewards count.
    virtual bool IAPEnabled() const { return true; }
    virtual int GetBonusLevel(const QString& /*name*/) const { return 0; }
    /// The first product of the current promotion, if there is one.
    virtual QString FirstPromotedProduct() const { return {}; }
    /// In seconds. Asked in every step.
    virtual double TimeUntilDailyRewardAvailable(const QString& /*reward*/) const { return 0; }
    virtual int VipRank() const { return 0; }
};

} // namespace wrenfall
