#pragma once

#include "engine/binding/Collection.h"
#include "engine/binding/UpdatedContext.h"

Q_MOC_INCLUDE("engine/binding/StringContext.h")

namespace wrenfall {

class KynContext;
class StringContext;

/// One VIP rank: its threshold, its name, its icon and its benefits, by phrase key.
class KynRewardContext : public wrenfall::UpdatedContext {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND(int, Rank, 0)
    BOUND(QString, RankName)
    BOUND(bool, Unlocked, false)
    BOUND(QString, Image)
    BOUND_LIST(StringContext, Rewards)
    BOUND(int, RankPoints, 0)

public:
    KynRewardContext(bool unlocked, int points, int rank, const QString& rankName, const QString& icon,
                     const QStringList& benefits, KynContext& parent);
    ~KynRewardContext() override;

    void Update(float) override {}

    Q_INVOKABLE void OnOpenReward();

private:
    KynContext& parent;
};

} // namespace wrenfall
