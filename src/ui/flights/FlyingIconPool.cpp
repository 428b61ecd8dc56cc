/*
 * Lends out a fixed set of icons through a queue: parked icons join at the back and leave from the
 * front.
 */
#include "ui/flights/FlyingIconPool.h"

namespace wrenfall {

FlyingIconPool::FlyingIconPool(int numInstances)
{
    for (int made = 0; made < numInstances; ++made)
        unusedInstances.push_back(&Instances.Emplace());
}

FlyingIcon* FlyingIconPool::Take()
{
    if (unusedInstances.empty())
        return nullptr;
    FlyingIcon* icon = unusedInstances.front();
    unusedInstances.pop_front();
    icon->Scale = 1;
    icon->Opacity = 1;
    icon->IsFlying = true;
    return icon;
}

void FlyingIconPool::Park(FlyingIcon& icon)
{
    // `ParkAll` also comes by icons that are parked already; queued twice, one icon would serve
    // two flights.
    if (icon.IsFlying)
        unusedInstances.push_back(&icon);
    icon.IsFlying = false;
    icon.Position = FlyingIcon::OFFSCREEN;
}

void FlyingIconPool::ParkAll()
{
    for (FlyingIcon* icon : Instances)
        Park(*icon);
}

} // namespace wrenfall

#include "moc_FlyingIconPool.cpp"
