/*
 * Plays a pretend rewarded video by adding up frame time. InitRewardedVideo has to come first,
 * because a video counts as available only once a setup is stored. ShowRewardedVideo then starts
 * the count, Update carries it on each frame, and End finishes it, from Update when the time is up
 * or from OnClose when the player leaves early. IsPlaying ties these together: it blocks a second
 * video and makes Update and OnClose do nothing between videos.
 */
#include "platform/ads/StandInAdNetwork.h"

#include "engine/Engine.h"
#include "engine/Numbers.h"

namespace wrenfall {
namespace {

const AdError NO_VIDEO{1, u"No video is ready"_s};
const AdError NO_INTERSTITIALS{2, u"The stand-in has no interstitials"_s};

} // namespace

StandInAdNetwork::StandInAdNetwork()
    : frames(FrameLoop::Instance->EveryFrame([this](float elapsed) { Update(elapsed); }))
{
}

void StandInAdNetwork::InitRewardedVideo(const Setup& setup)
{
    startedWith = setup;
    VideoAvailabilityChanged.Raise(true);
}

void StandInAdNetwork::ShowRewardedVideo(const QString& placement)
{
    // Fails before the start and also while another video plays, so a running count is never
    // reset.
    if (!IsRewardedVideoAvailable())
        return VideoShowFailed.Raise(NO_VIDEO);

    currentPlacement = placement;
    SetWatched(0);
    IsPlaying = true;
    VideoProgressed.Raise(VideoStage::Opened);
    VideoProgressed.Raise(VideoStage::Started);
    ImpressionSucceeded.Raise({.AdNetwork = u"stand-in"_s,
                               .AdUnit = u"rewarded_video"_s,
                               .Placement = placement,
                               .AllData = u"stand-in video in "_s + placement});
    VideoAvailabilityChanged.Raise(false);
}

void StandInAdNetwork::Update(float elapsed)
{
    if (!IsPlaying)
        return;

    // On a phone the video lies over the whole app, so the game behind it never sees this key.
    Engine::Instance->BackKeyPressed = false;
    SetWatched(watchedSeconds + elapsed);
    if (watchedSeconds >= VIDEO_SECONDS)
        End(true);
}

void StandInAdNetwork::SetWatched(double seconds)
{
    // The cap keeps Progress within 1 when the last frame overshoots: 4.99 + 0.03 seconds becomes
    // 5, which still meets the test in Update.
    watchedSeconds = std::min(seconds, VIDEO_SECONDS);
    Progress = watchedSeconds / VIDEO_SECONDS;
    // Rounded up, so 1.2 watched seconds leave 3.8 and show 4, and 0 appears only at the end.
    SecondsLeft = Saturate(std::ceil(VIDEO_SECONDS - watchedSeconds));
}

void StandInAdNetwork::OnClose()
{
    if (IsPlaying)
        End(false);
}

void StandInAdNetwork::End(bool isWatched)
{
    // Cleared before the events go out, so a listener that asks during them finds a video
    // available again.
    IsPlaying = false;
    VideoAvailabilityChanged.Raise(true);
    if (isWatched) {
        VideoProgressed.Raise(VideoStage::Ended);
        VideoRewarded.Raise({u"Video"_s, 1, currentPlacement});
    }
    VideoProgressed.Raise(VideoStage::Closed);
}

void StandInAdNetwork::ShowInterstitial(const QString&) { InterstitialShowFailed.Raise(NO_INTERSTITIALS); }

void StandInAdNetwork::LoadInterstitial() { InterstitialLoadFailed.Raise(NO_INTERSTITIALS); }

} // namespace wrenfall

#include "moc_StandInAdNetwork.cpp"
