#pragma once

#include "engine/Event.h"
#include "screens/shop/purchase/GemPurchaseRewardContext.h"

namespace wrenfall {

class BonusSelectionContext;
class GameModel;

/// A timed bonus of one workshop that a video starts or prolongs.
class BonusEntry : public wrenfall::GemPurchaseRewardContext, public IVideoRewardProvider {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The bonus that the reward starts: "SpeedBonus".
    BOUND(QString, BonusName)
    BOUND(QString, BonusEffect)
    /// Its factor, "x2".
    BOUND(QString, EffectAmount)
    /// What one reward adds.
    BOUND(QString, Duration)
    BOUND(QString, RemainingTime)
    BOUND(QString, CallToActionIcon)
    BOUND(QString, ErrorText)
    /// Another video would still add to the bonus.
    BOUND(bool, CallToActionEnabled, false)

public:
    BonusEntry(BonusSelectionContext& owner, GameModel& model, IAPPopupContext& gemShop, const QString& bonusName);

    void Update();
    void OnRewardValidated() override;
    QString RewardIdentifier() const override { return BasePurchaseRewardContext::RewardIdentifier(); }

private:
    /// The texts that a switch of language changes; the time left follows in every update.
    void WriteTexts();

    BonusSelectionContext& owner;
    GameModel& model;
    Subscription languageChanges;
};

} // namespace wrenfall
