#pragma once

#include "engine/binding/Context.h"

Q_MOC_INCLUDE("screens/shop/purchase/GemPurchaseRewardContext.h")

namespace wrenfall {

class GemPurchaseRewardContext;
class MetaContext;

/// The lore conversion: the server raises the points-to-lore rate to what the alltime lore allows. Free with a restart
/// of the core workshop, for gems with a gentler restart, or for more gems without one.
class MetaResetPopupContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND(double, NewPointsToLoreConversion, 0)
    BOUND(bool, ShowLevelTooLow, false)
    BOUND(bool, ShowNoPositiveEffect, false)
    BOUND(int, CurrentLevel, 0)
    /// Where a premium conversion restarts the core workshop.
    BOUND(int, PremiumLevelAfterRestart, 1)
    BOUND_CHILD(GemPurchaseRewardContext, PremiumMetaReset)
    BOUND_CHILD(GemPurchaseRewardContext, PremiumMetaNoReset)

public:
    /// A conversion at this core level or below brings little.
    static constexpr int LOW_LEVEL = 10;
    /// Levels that a premium conversion takes off.
    static constexpr int PREMIUM_LEVELS_LOST = 30;

    explicit MetaResetPopupContext(MetaContext& parent);
    ~MetaResetPopupContext() override;

    void Update(float elapsed);
    Q_INVOKABLE void ExecuteMetaReset() { Convert(false, false); }
    void ExecutePremiumMetaReset() { Convert(true, false); }
    void ExecutePremiumNoReset() { Convert(false, true); }
    Q_INVOKABLE void OnMetaResetClosed();

private:
    void Convert(bool premium, bool noReset);

    MetaContext& parent;
    int metaVersion = -1;
};

} // namespace wrenfall
