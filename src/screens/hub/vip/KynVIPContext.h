#pragma once

#include "engine/binding/Collection.h"
#include "engine/binding/UpdatedContext.h"

Q_MOC_INCLUDE("screens/hub/vip/KynRewardContext.h")

namespace wrenfall {

class KynContext;
class KynRewardContext;
struct KynUser;

/// The VIP tab: the account's points, how far it is to the next rank, and the four ranks with what they bring.
class KynVIPContext : public wrenfall::UpdatedContext {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND(int, CurrentPoints, 0)
    BOUND(int, LastLevelPoints, 0)
    BOUND(int, NextLevelPoints, 0)
    /// From 0 to 1.
    BOUND(double, LevelProgress, 0)
    BOUND(bool, NextDisplayed, false)
    BOUND(bool, ShowFirstIcon, false)
    BOUND(QString, LastImage, u""_s)
    BOUND(QString, NextImage, u""_s)
    BOUND(int, Rank, 0)
    BOUND_LIST(KynRewardContext, Rewards)

public:
    static constexpr int MAX_RANK = 4;

    KynVIPContext(const KynUser& user, KynContext& parent);
    ~KynVIPContext() override;

    void SetKynUser(const KynUser& user);
    void Update(float) override {}

    Q_INVOKABLE void OpenVipInstructions();

    /// The icon of a rank from 1 to 4.
    static QString IconOf(int rank);
    /// From the rank's beginning to the next one's; 1 where no next rank lies further on.
    static double Progress(int points, int currentRankPoints, int nextRankPoints);

private:
    KynContext& parent;
};

} // namespace wrenfall
