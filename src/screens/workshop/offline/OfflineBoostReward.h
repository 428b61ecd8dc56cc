#pragma once

#include "engine/binding/Context.h"
#include "screens/shop/purchase/IRewardProvider.h"

namespace wrenfall {

class OfflinePopupContext;

/// The video that doubles what a workshop made while the game was closed. A video that was still playing when the game
/// stopped is granted at the next start.
class OfflineBoostReward : public wrenfall::Context, public IVideoRewardProvider {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit OfflineBoostReward(OfflinePopupContext& parent) : parent(parent) {}

    QString Placement() const override { return u"Startup"_s; }
    QString RewardIdentifier() const override;
    QString FullVideoIdentifier() const override;
    void OnRewardValidated() override;

private:
    OfflinePopupContext& parent;
};

} // namespace wrenfall
