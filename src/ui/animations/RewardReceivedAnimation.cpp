/*
 * Remembers a name and its sprite while `value` is filled, and starts a flight once it turns
 * empty: at once, or with `waitForClosedWorldmap` in the first frame that finds the world map
 * closed. A flight takes over the shared `flying` pointer, ends the one before it and animates
 * `icon`, which is then hidden again by `EndFlight`.
 */
#include "ui/animations/RewardReceivedAnimation.h"

#include "engine/time/FrameLoop.h"
#include "ui/animations/RewardDestination.h"
#include "ui/assets/AssetBundleLoader.h"

namespace wrenfall {
namespace {

constexpr float SWELL_SECONDS = 0.5f;
constexpr float TRAVEL_SECONDS = 0.75f;

} // namespace

RewardReceivedAnimation::RewardReceivedAnimation()
{
    update = FrameLoop::Instance->EveryFrame([this](float) {
        if (startOnWorldmapClosed && !worldmapOpen)
            Fly();
    });
}

void RewardReceivedAnimation::SetValue(const QString& next)
{
    value = next;
    if (!value.isEmpty())
        return Remember(value);
    // `Fly` takes the name away, so a second empty value after a flight starts nothing.
    if (currentValue.isEmpty() || sprite.isEmpty())
        return;

    if (noRewardAnim)
        currentValue.clear();
    else if (waitForClosedWorldmap)
        startOnWorldmapClosed = true;
    else
        Fly();
}

void RewardReceivedAnimation::Remember(const QString& name)
{
    currentValue = name;
    const bool isGems = RewardDestination::PlaceFor(name) == RewardDestination::Place::GemsPos;
    // Gems share one picture, whichever icon name announced them.
    const QString wanted = isGems ? u"GemShopUI/HandFullOfGems"_s : name;
    if (!AssetBundleLoader::FindSprite(wanted).isEmpty())
        sprite = wanted;
}

void RewardReceivedAnimation::Fly()
{
    startOnWorldmapClosed = false;
    // Taken before the checks below, so a reward without a visible destination is dropped and does
    // not fly later.
    const QString reward = std::exchange(currentValue, {});
    // The previous flight may be this item's own; it is killed before the same icon and sequence
    // are used again.
    if (RewardReceivedAnimation* previous = std::exchange(flying, this))
        previous->EndFlight();
    const RewardDestination* destination = RewardDestination::Find(RewardDestination::PlaceFor(reward));
    if (reward.isEmpty() || !destination)
        return;

    icon.Sprite = sprite;
    icon.Position = boundingRect().center();
    icon.Scale = 1;
    icon.IsFlying = true;
    // Measured once: a destination that moves during the flight is not followed.
    const QPointF end = mapFromItem(destination, destination->boundingRect().center());
    // Both inserts start when the swell is over, so the icon shrinks while it travels.
    flight.Append(Tweens::To(icon.Scale, 2, SWELL_SECONDS, Ease::InOutBack))
        .Insert(SWELL_SECONDS, Tweens::To(icon.Scale, 0.3, TRAVEL_SECONDS, Ease::OutQuint))
        .Insert(SWELL_SECONDS, Tweens::To(icon.Position, end, TRAVEL_SECONDS, Ease::OutQuint))
        .AppendInterval(0.1f)
        .AppendCallback([this] { EndFlight(); });
}

void RewardReceivedAnimation::EndFlight()
{
    flight.Kill();
    icon.IsFlying = false;
}

} // namespace wrenfall

#include "moc_RewardReceivedAnimation.cpp"
