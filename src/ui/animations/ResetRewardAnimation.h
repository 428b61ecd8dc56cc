#pragma once

#include "engine/Event.h"
#include "engine/binding/Collection.h"
#include "engine/binding/Context.h"
#include "engine/time/Sequence.h"

#include <optional>

namespace wrenfall {

/// The slot-machine spin of the level-up reward, played whenever `rewardCount` changes. The layout shows its slot
/// while `Spinning` and the result otherwise.
class ResetRewardAnimation : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int rewardCount MEMBER rewardCount WRITE SetRewardCount)
    /// Each entry has `OldChance`, `Icon` and `Amount`.
    Q_PROPERTY(wrenfall::CollectionModel* rewards MEMBER rewards)
    Q_PROPERTY(QObject* currentRewardEntry MEMBER currentRewardEntry)
    Q_PROPERTY(bool showAnimations MEMBER showAnimations)

    BOUND(bool, Spinning, false)
    /// Of the entry in the slot; copied, because the list may be rebuilt during the spin.
    BOUND(QString, Icon)
    BOUND(double, Amount, 0)
    BOUND(double, SlotScaleX, 1)
    BOUND(double, GlowX, GLOW_MOVE_X)

public:
    static constexpr double GLOW_MOVE_X = 30;

    ResetRewardAnimation();

    void SetRewardCount(int count);

private:
    void Update();
    void Spin();
    QObjectList Candidates() const;
    void AppendFlips(const QObjectList& candidates);
    Sequence::Callback ShowInSlot(const QObject& entry);

    int rewardCount = 0;
    /// None before the first value: a count that the layout finds when it is made is no new roll.
    std::optional<int> pastRewardCount;
    QPointer<CollectionModel> rewards;
    QPointer<QObject> currentRewardEntry;
    bool showAnimations = true;
    Sequence sequence;
    Subscription update;
};

} // namespace wrenfall
