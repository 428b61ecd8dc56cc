/*
 * Connects a button to RewardedVideos: a click requests the video, and a check each frame recovers
 * a lost reward and picks the sprite.
 */
#include "screens/shop/video/ShowAdButton.h"

#include "engine/time/FrameLoop.h"
#include "screens/meta/MetaContext.h"
#include "screens/shop/video/RewardedVideos.h"
#include "shell/DrelMain.h"
#include "shell/Ingame.h"

namespace wrenfall {

ShowAdButton::ShowAdButton() : frames(FrameLoop::Instance->EveryFrame([this](float) { Update(); })) {}

void ShowAdButton::OnClick()
{
    // The provider is held weakly, so a click after its destruction does nothing.
    if (videoRewardProvider)
        RewardedVideos::Instance->Request(*videoRewardProvider, Placement, PremiumShopTab.contains(u"Speed"));
}

void ShowAdButton::Update()
{
    Ingame* ingame = Ingame::Instance;
    // A stopped game, as during an ad, skips the check, and the sprite keeps its last value.
    if (!isActive || !ingame || !ingame->Running || !DrelMain::Instance->IsGameRunning()
        || ingame->MetaContext->HasNoInternetConnection(false))
        return;

    if (videoRewardProvider)
        RewardedVideos::Instance->RecoverReward(*videoRewardProvider);
    VideoButtonImage = RewardedVideos::HasCredit() ? u"Sprites/FreeVideo"_s : u"Sprites/Video"_s;
}

} // namespace wrenfall

#include "moc_ShowAdButton.cpp"
