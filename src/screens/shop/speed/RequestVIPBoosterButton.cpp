/*
 * Compares the VIP rank with the lowest allowed one every frame, so the button follows a change
 * without an event.
 */
#include "screens/shop/speed/RequestVIPBoosterButton.h"

#include "engine/time/FrameLoop.h"
#include "shop/PremiumManager.h"

namespace wrenfall {

RequestVIPBoosterButton::RequestVIPBoosterButton()
    : frames(
        FrameLoop::Instance->EveryFrame([this](float) { Interactable = PremiumManager::GetVIPRank() >= LOWEST_RANK; }))
{
}

} // namespace wrenfall

#include "moc_RequestVIPBoosterButton.cpp"
