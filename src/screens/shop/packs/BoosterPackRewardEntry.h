#pragma once

#include "engine/Event.h"
#include "screens/shop/purchase/BasePurchaseRewardContext.h"

namespace wrenfall {

class BoosterPackContext;
struct BoosterPackReward;

/// One slot of a pack. Its product is the pack's type, whose price opens one slot for gems.
class BoosterPackRewardEntry : public wrenfall::BasePurchaseRewardContext {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int Index MEMBER Index CONSTANT)
    BOUND(QString, Icon)
    BOUND(QString, RewardName)
    BOUND(int, Amount, 0)
    /// The token that opens a hidden slot.
    BOUND(QString, CurrencyIcon)
    BOUND(bool, IsStillHidden, false)
    BOUND(bool, WasDiscarded, false)
    BOUND(bool, HasTokens, false)
    /// The player holds the gems that open this slot.
    BOUND(bool, HasEnoughGems, false)
    /// Pulses when a hidden slot is tapped without a token.
    BOUND(bool, FlashNoTokens, false)

public:
    BoosterPackRewardEntry(BoosterPackContext& pack, int index, const BoosterPackReward& reward);

    int Index;

    void OnRewardValidated() override {}
    Q_INVOKABLE void OpenReward();
    Q_INVOKABLE void OpenRewardWithGems();

private:
    BoosterPackContext& pack;
    Subscription languageChanges;
};

} // namespace wrenfall
