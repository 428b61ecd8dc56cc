/*
 * Takes a press of a video button through to its reward. Request picks a route: play, wait, open
 * the shop or refuse. Play stops the game and asks for consent, Show writes a mark to the
 * preferences and starts the ad, and OnAdDone settles the answer on the main thread before the
 * game resumes a frame later. If no answer came, the mark survives and RecoverReward grants the
 * reward to a provider with the same identifier.
 */
#include "screens/shop/video/RewardedVideos.h"

#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/io/Preferences.h"
#include "engine/time/FrameLoop.h"
#include "hub/PlatformManager.h"
#include "model/GameModel.h"
#include "save/BaseStorage.h"
#include "screens/meta/MetaContext.h"
#include "screens/shop/purchase/IRewardProvider.h"
#include "screens/shop/video/ShowAdButton.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/PopupContext.h"
#include "shell/Ingame.h"
#include "shop/ads/PersonalizedAdsConsent.h"

namespace wrenfall {
namespace {

/// Above this many seconds of speed boost, a video adds no more.
constexpr double FULL_SPEED_BOOST = 43'200;
constexpr QStringView BOOSTER_PLACEMENTS[] = {u"Market", u"Production", u"Offline", u"Research", u"TimeWarp"};

MetaContext& Meta() { return *Ingame::Instance->MetaContext; }
// A cross-cast from the view model to its reward interface. It gives null for a provider that is
// already destroyed as well as for one without the interface, so callers test both at once.
IVideoRewardProvider* RewardOf(QObject* provider) { return dynamic_cast<IVideoRewardProvider*>(provider); }
bool IsAvailable(const QString& placement) { return PlatformManager::Instance->IsAdAvailableForPlacement(placement); }
void SayNoVideo() { Meta().ShowTransactionMessage(u"NoVideoText"_s); }

void SetGameRunning(bool running)
{
    // The resume comes a frame after the answer, when the instance may be gone.
    if (Ingame::Instance)
        Ingame::Instance->Running = running;
}

bool ShopSellsBoosterFor(const QString& placement)
{
    // A case-sensitive search within the name: "Production_Panel" matches through "Production",
    // while "Speed_Popup" matches nothing.
    return std::ranges::any_of(BOOSTER_PLACEMENTS, [&](QStringView word) { return placement.contains(word); });
}

} // namespace

bool RewardedVideos::HasCredit()
{
    return Preferences::Instance->GetInt(RemoteStorage::VIDEO_CREDIT) == RemoteStorage::VIDEO_OWED;
}

void RewardedVideos::Request(QObject& provider, const QString& placement, bool isSpeedBoost)
{
    const IVideoRewardProvider* reward = RewardOf(&provider);
    if (!reward)
        return Log::Defect(Format(u"{0} offers no reward for a video", provider.metaObject()->className()));
    if (Meta().HasNoInternetConnection(true))
        return;

    // The caller's placement wins, then the provider's own, then "Default", so the availability
    // check never gets an empty name.
    Video video{&provider, placement.isEmpty() ? reward->Placement() : placement};
    if (video.Placement.isEmpty())
        video.Placement = u"Default"_s;

    // The order matters: a placement with a booster in the shop leads there at once, and only the
    // others wait for a video. A speed boost does neither.
    if (isSpeedBoost)
        RequestSpeedBoost(video);
    else if (IsAvailable(video.Placement))
        Play(video);
    else if (ShopSellsBoosterFor(video.Placement))
        Meta().OnItemShopClicked(u"WorkshopItems"_s, video.Placement);
    else if (secondsSinceFirstTry < WAIT_FOR_AVAILABILITY)
        routines.Start(WaitForVideo(video));
    else
        SayNoVideo();
}

void RewardedVideos::RequestSpeedBoost(const Video& video)
{
    const Ingame& ingame = *Ingame::Instance;
    // At exactly 43200 seconds a video still plays, the same limit at which BonusEntry keeps its
    // button enabled.
    if (ingame.GameModel->BonusManager.GetRemainingBonusTime(u"SpeedBonus"_s) > FULL_SPEED_BOOST)
        ingame.ActiveView().PopupContext->OnVideoIconClicked();
    else if (IsAvailable(video.Placement))
        Play(video);
    else
        SayNoVideo();
}

// Takes the video by value, because the routine outlives the caller's local across its
// suspensions.
Routine RewardedVideos::WaitForVideo(Video video)
{
    Meta().SetTransactionInProgress(true);
    while (secondsSinceFirstTry < WAIT_FOR_AVAILABILITY) {
        // The count is shared by all requests and only Play resets it. After 5 seconds in vain,
        // the next press skips the wait and is refused at once.
        secondsSinceFirstTry += FrameLoop::Instance->DeltaTime();
        if (IsAvailable(video.Placement)) {
            Meta().SetTransactionInProgress(false);
            co_return Play(video);
        }
        co_await NextFrame{};
        // The instance may have gone during the suspension, and Meta() would dereference it.
        if (!Ingame::Instance)
            co_return;
    }
    Meta().SetTransactionInProgress(false);
    SayNoVideo();
}

void RewardedVideos::Play(const Video& video)
{
    // An owed credit replaces the ad altogether, so the game is not stopped and no consent is
    // asked.
    if (HasCredit())
        return OfferFreeReward(video);

    // Saved before the ad starts. HasCredit counts only VIDEO_OWED, so this state does not make
    // the next video free.
    Preferences::Instance->SetInt(RemoteStorage::VIDEO_CREDIT, RemoteStorage::VIDEO_UNCONFIRMED);
    Preferences::Instance->Save();
    secondsSinceFirstTry = 0;
    SetGameRunning(false);

    // Holds its own copy of the video, since the answer may come after this call has returned.
    const auto onAnswer = [this, video](bool mayShowAds) {
        if (mayShowAds)
            return Show(video);
        Log::Info(u"No consent!"_s);
        SetGameRunning(true);
    };
    PersonalizedAdsConsent::AskForConsentIfNeeded(onAnswer, false);
}

void RewardedVideos::OfferFreeReward(const Video& video)
{
    Ingame::Instance->Storage.RemoteStorage.GetVideoCreditPopup = false;
    const auto onAnswer = [this, video](bool isConfirmed) {
        // Declining, or a provider that has gone meanwhile, leaves the credit in place for a later
        // press.
        if (!isConfirmed || !video.Provider)
            return;
        Preferences::Instance->DeleteKey(RemoteStorage::VIDEO_CREDIT);
        Preferences::Instance->Save();
        // Joins the path of a watched ad, so the reward is granted and the game resumed in the
        // same way.
        OnAdDone(video, true);
    };
    Meta().ShowGenericConfirmation(u"FreeAdReward"_s, onAnswer, u"Ok"_s);
}

void RewardedVideos::Show(const Video& video)
{
    const IVideoRewardProvider* reward = RewardOf(video.Provider);
    // The provider can vanish while the consent question is open; the game that Play stopped must
    // then run again.
    if (!reward)
        return SetGameRunning(true);

    const QString fullIdentifier = reward->FullVideoIdentifier();
    Log::Info(Format(u"Play video from placement {0} for {1} identifier {2}", video.Placement,
                     reward->RewardIdentifier(), fullIdentifier));
    if (!fullIdentifier.isEmpty()) {
        Preferences::Instance->SetString(ACTIVE_VIDEO, fullIdentifier);
        Preferences::Instance->Save(); // it is there for a program that is killed
    }
    // Keeps RecoverReward from taking the mark just written for a lost reward while the ad is
    // still playing.
    isAwaitingAnswer = true;
    PlatformManager::Instance->ShowAd(reward->RewardIdentifier(), video.Placement,
                                      [this, video](bool success) { OnAdDone(video, success); });
}

void RewardedVideos::OnAdDone(const Video& video, bool success)
{
    // Everything that touches the game's state runs here, whichever thread delivers the answer.
    MainThreadDispatcher::Execute([this, video, success] {
        isAwaitingAnswer = false;
        if (Ingame::Instance)
            Settle(video, success);
        routines.Start(ResumeGame());
    });
}

void RewardedVideos::Settle(const Video& video, bool success)
{
    // When the provider was replaced during the video, the mark stays and its successor recovers the reward.
    IVideoRewardProvider* reward = RewardOf(video.Provider);
    // A failed ad clears the mark even without a provider; otherwise a later button would be paid
    // for a video that was not watched.
    if (reward || !success) {
        Preferences::Instance->DeleteKey(ACTIVE_VIDEO);
        Preferences::Instance->Save();
    }

    if (!success) {
        Log::Info(u"ad wasn't watched correctly"_s);
        return Meta().ShowTransactionMessage(u"AdFailedMessage"_s);
    }
    Log::Info(u"ad watched successfully"_s);
    if (reward)
        reward->OnRewardValidated();
    ShowAdButton::LastVideoFailed = false;
}

Routine RewardedVideos::ResumeGame()
{
    // Leaves the game stopped for the frame in which the reward is settled.
    co_await NextFrame{};
    SetGameRunning(true);
}

void RewardedVideos::RecoverReward(QObject& provider)
{
    Preferences& preferences = *Preferences::Instance;
    // The flag lives in memory and the mark in the preferences, so after a restart the mark stands
    // alone and counts as a lost reward.
    if (isAwaitingAnswer || !preferences.HasKey(ACTIVE_VIDEO))
        return;
    const QString identifier = preferences.GetString(ACTIVE_VIDEO);
    IVideoRewardProvider* reward = RewardOf(&provider);
    if (!reward || reward->FullVideoIdentifier() != identifier)
        return;

    Log::Info(u"Apply reward for identifier "_s + identifier);
    // Removed before the reward is granted: buttons call this every frame, and the next call must
    // find nothing.
    preferences.DeleteKey(ACTIVE_VIDEO);
    preferences.Save();
    reward->OnRewardValidated();
}

} // namespace wrenfall
