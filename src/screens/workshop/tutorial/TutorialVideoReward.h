#pragma once

#include "engine/binding/Context.h"
#include "screens/shop/purchase/IRewardProvider.h"

namespace wrenfall {

/// A booster that the wren offers for a video while it guides a new player: double speed, or a doubled tap.
class TutorialVideoReward : public wrenfall::Context, public IVideoRewardProvider {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    TutorialVideoReward(QString bonusName, QString placement);

    QString Placement() const override { return placement; }
    QString RewardIdentifier() const override { return bonusName; }
    /// The booster of a video cut short by a stop is still owed at the next start.
    QString FullVideoIdentifier() const override { return u"Tutorial"_s + bonusName; }
    /// Starts the core workshop's booster for its own length, or lengthens it.
    void OnRewardValidated() override;

private:
    const QString bonusName;
    const QString placement;
};

} // namespace wrenfall
