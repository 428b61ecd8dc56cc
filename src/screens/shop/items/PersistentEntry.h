#pragma once

#include "screens/shop/purchase/GemPurchaseRewardContext.h"

namespace wrenfall {

/// An upgrade that lasts: more daily gems, or a stronger booster. Its product is named by its line and the level owned.
class PersistentEntry : public wrenfall::GemPurchaseRewardContext {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The level owned now.
    BOUND(double, CurrentValue, 0)
    /// What the purchase adds: 0.5 is +50 %.
    BOUND(double, PercentChange, 0)
    BOUND(QString, Icon)
    Q_PROPERTY(QString BaseName MEMBER BaseName CONSTANT)

public:
    PersistentEntry(IAPPopupContext& gemShop, const QString& baseName);

    /// "PlusOneDailyGems", "ClickBonusEffect"...
    const QString BaseName;

    /// Reads the level owned and the product that raises it.
    void Refresh();
    /// The shop shows the new level once the inventory has it.
    void OnRewardValidated() override {}

protected:
    QString NameInGemShop() const override { return BaseName; }
};

} // namespace wrenfall
