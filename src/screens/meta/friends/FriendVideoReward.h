#pragma once

#include "engine/binding/Context.h"
#include "screens/shop/purchase/IRewardProvider.h"

namespace wrenfall {

class FriendEntryContext;

/// What a video button of a friend's row pays for: one more roll on that friend's window.
class FriendVideoReward : public wrenfall::Context, public IVideoRewardProvider {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    static inline const QString PLACEMENT = u"InvestInFriend"_s;

    explicit FriendVideoReward(FriendEntryContext& row) : row(row) {}

    QString Placement() const override { return PLACEMENT; }
    QString FullVideoIdentifier() const override;
    void OnRewardValidated() override;
    QString RewardIdentifier() const override { return PLACEMENT; }

private:
    FriendEntryContext& row;
};

} // namespace wrenfall
