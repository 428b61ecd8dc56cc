/*
 * Compares the reward count with the last one seen in each frame, and on a change builds a
 * sequence that flips through the candidate rewards and ends on the current entry, if there is
 * one. A flip squeezes the slot's width to 0, swaps icon and amount while nothing can be seen, and
 * stretches it back. With fewer than two candidates there are no flips, and the sequence only
 * turns `Spinning` off again.
 */
#include "ui/animations/ResetRewardAnimation.h"

#include "engine/time/FrameLoop.h"

namespace wrenfall {
namespace {

constexpr int MIN_FLIPS = 8;
constexpr float FIRST_HALF_FLIP_SECONDS = 0.125f;
constexpr float SPEED_UP = 0.9f;

} // namespace

ResetRewardAnimation::ResetRewardAnimation() : update(FrameLoop::Instance->EveryFrame([this](float) { Update(); })) {}

void ResetRewardAnimation::SetRewardCount(int count)
{
    rewardCount = count;
    // Only the first count fills the empty optional; later ones leave the old count there for
    // `Update` to notice.
    pastRewardCount = pastRewardCount.value_or(count);
}

void ResetRewardAnimation::Update()
{
    // The exchange comes before the check of `showAnimations`, so a change made while animations
    // are off is used up and not played later.
    if (pastRewardCount && std::exchange(*pastRewardCount, rewardCount) != rewardCount && showAnimations)
        Spin();
}

void ResetRewardAnimation::Spin()
{
    sequence.Complete();
    if (!rewards)
        return;
    GlowX = GLOW_MOVE_X;
    Spinning = true;
    if (const QObjectList candidates = Candidates(); candidates.size() > 1) {
        AppendFlips(candidates);
        sequence.AppendInterval(0.1f).Append(Tweens::To(GlowX, -GLOW_MOVE_X, 0.6f)).AppendInterval(0.3f);
    }
    sequence.AppendCallback([this] { Spinning = false; });
}

QObjectList ResetRewardAnimation::Candidates() const
{
    QObjectList candidates;
    for (int index = 0; index < rewards->Count(); ++index) {
        QObject* entry = rewards->ContextAt(index);
        const bool isEmptyLore =
            entry->property("Icon").toString().contains(u"Lore") && entry->property("Amount").toDouble() <= 0;
        if (entry->property("OldChance").toDouble() > 0 && !isEmptyLore)
            candidates << entry;
    }
    return candidates;
}

void ResetRewardAnimation::AppendFlips(const QObjectList& candidates)
{
    const auto candidateAfter = [&](int flips) { return candidates[flips % candidates.size()]; };
    int flips = MIN_FLIPS;
    // Adds flips until the list's own order arrives at the current entry. With 3 candidates and
    // the current one at index 1, 8 % 3 is 2, 9 % 3 is 0 and 10 % 3 is 1, so 10 flips are made.
    // Without the `contains` check, an entry that is no candidate would keep this loop running for
    // ever.
    while (candidates.contains(currentRewardEntry) && candidateAfter(flips) != currentRewardEntry)
        ++flips;

    ShowInSlot (*candidates.first())();
    SlotScaleX = 0;
    float halfFlip = FIRST_HALF_FLIP_SECONDS;
    for (int flip = 1; flip <= flips; ++flip) {
        // A current entry outside the candidates still gets the last flip.
        const QObject* next = flip == flips && currentRewardEntry ? currentRewardEntry.data() : candidateAfter(flip);
        sequence.Append(Tweens::To(SlotScaleX, 1, halfFlip)).Append(Tweens::To(SlotScaleX, 0, halfFlip));
        sequence.AppendCallback(ShowInSlot(*next));
        halfFlip *= SPEED_UP;
    }
    sequence.Append(Tweens::To(SlotScaleX, 1, halfFlip));
}

Sequence::Callback ResetRewardAnimation::ShowInSlot(const QObject& entry)
{
    return [this, icon = entry.property("Icon").toString(), amount = entry.property("Amount").toDouble()] {
        Icon = icon;
        Amount = amount;
    };
}

} // namespace wrenfall

#include "moc_ResetRewardAnimation.cpp"
