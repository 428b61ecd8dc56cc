/*
 * Plays a roll frame by frame: `Update` notices a new roll, lets the cells fly out and then steps
 * a highlight over those that are not cooling down. The pace stays even while `RolledReward` is
 * negative; once it is set, the steps slow down and are counted until the highlight stands on that
 * cell. A timed sequence then shows the winner, its flying copy and the result. The fly-out and
 * the end share one `sequence`, which is therefore cleared before each use.
 */
#include "screens/meta/friends/FriendRewardAnimation.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "model/records/Options.h"
#include "screens/meta/friends/FriendRewardContext.h"
#include "screens/meta/friends/RewardAnimContext.h"
#include "screens/meta/friends/RewardTimerContext.h"
#include "shell/DrelMain.h"
#include "shell/Ingame.h"

#include <algorithm>

namespace wrenfall {
namespace {

constexpr int SLOTS = 9;

QColor Mix(double white)
{
    const double shade = std::clamp(white, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(shade), static_cast<float>(shade), static_cast<float>(shade));
}

} // namespace

FriendRewardAnimation::FriendRewardAnimation()
    : frames(FrameLoop::Instance->EveryFrame([this](float elapsed) { Update(elapsed); }))
{
}

FriendRewardAnimation::~FriendRewardAnimation() = default;

RewardAnimContext* FriendRewardAnimation::Roll() const { return roll; }

// Only stores the roll; the next `Update` sees the difference and restarts the state.
void FriendRewardAnimation::SetRoll(RewardAnimContext* newRoll) { roll = newRoll; }

void FriendRewardAnimation::Update(float elapsed)
{
    if (roll != currentContext) {
        currentContext = roll;
        StartRoll();
    }
    if (!currentContext)
        return;
    // Asked in every frame, so switching animations off during a roll jumps to its end.
    if (Ingame::Instance && Ingame::Instance->Options && !Ingame::Instance->Options->ShowAnimations())
        return ShowEndAtOnce();

    timeToNextBlinkChange -= elapsed;
    if (randomlyBlinkItems > 0) {
        // The interval equals `StartBlinkSpeed` only until the first slowed step changes it, so
        // the countdown is not set again after that.
        if (currentContext->RolledReward >= 0 && randomlyBlinkItems == StartBlinkSpeed)
            remainingBlinks = BlinksInEndPhase;
        if (timeToNextBlinkChange < 0)
            return HighlightStep();
    }
    if (currentItem < 0 || rewardVisualized)
        return;
    // A standing highlight has interval 0, which must not become the divisor. With 0.1 of 0.25
    // seconds left the shade is 0.4.
    const float interval = randomlyBlinkItems > 0 ? randomlyBlinkItems : EndBlinkSpeed;
    HighlightColor = Mix(std::max(timeToNextBlinkChange, 0.0f) / interval);
}

void FriendRewardAnimation::StartRoll()
{
    // Ends the former sequence without its callbacks, which would otherwise write into the state
    // reset below.
    ClearSequence();
    randomlyBlinkItems = 0;
    timeToNextBlinkChange = 0;
    currentItem = -1;
    remainingBlinks = -1;
    rewardVisualized = false;
    endShown = false;
    HighlightedSlot = -1;
    WinnerSlot = -1;
    ShowImage = false;
    ShowResult = false;
    ShowRewards = false;
    if (!currentContext)
        return;

    FlyOut = 0;
    RewardsScale = 1;
    sequence.AppendCallback([this] { ShowRewards = true; })
        .Append(Tweens::To(FlyOut, 1.0, StartSequence))
        .Insert(0, Tweens::To(RewardsScale, 1.5, StartSequence))
        .AppendCallback([this] {
            // An interval above 0 is what sets the wheel going, so no step happens before the
            // fly-out is over.
            randomlyBlinkItems = StartBlinkSpeed;
            timeToNextBlinkChange = 0;
        });
}

/// Waits for the server, then shows the end in one frame.
void FriendRewardAnimation::ShowEndAtOnce()
{
    const int rolled = currentContext->RolledReward;
    // The order matters: `endShown` is set only once a reward is known, and from then on each
    // further frame leaves here.
    if (rolled < 0 || std::exchange(endShown, true))
        return;
    ClearSequence();
    ShowRewards = true;
    FlyOut = 1;
    RewardsScale = 1.5;
    DrelMain::Instance->ForceSave(false);
    StartEndSequence(rolled);
    // Runs the usual end to its last state in one go, callbacks included, so winner, image and
    // result are all set.
    sequence.Complete(Sequence::Callbacks::Run);
}

void FriendRewardAnimation::HighlightStep()
{
    // Added and not assigned, so that the time by which a frame overshot the step is not lost.
    timeToNextBlinkChange += randomlyBlinkItems;
    int next = NextFreeSlot();
    if (next < 0) {
        // No other cell is free: the highlight stays where it is.
        next = currentItem >= 0 ? currentItem : std::max(currentContext->RolledReward.value(), 0);
        remainingBlinks = 0;
        randomlyBlinkItems = 0;
    }
    if (remainingBlinks > 0) {
        // Moves a tenth of the way to `EndBlinkSpeed` at each step: 0.25, 0.325, 0.3925 with the
        // defaults.
        randomlyBlinkItems = 0.9f * randomlyBlinkItems + 0.1f * EndBlinkSpeed;
        if (--remainingBlinks == 0) {
            if (next != currentContext->RolledReward) {
                // The highlight may stop only on the rolled cell, so one more step is granted
                // until it gets there.
                remainingBlinks = 1;
            } else {
                randomlyBlinkItems = 0;
                timeToNextBlinkChange = EndBlinkSpeed;
            }
        }
    }
    HighlightedSlot = next;
    HighlightColor = QColor(Qt::white);
    currentItem = next;
    if (remainingBlinks == 0) {
        Log::Info(u"Starting end sequence for reward "_s + ToText(currentItem));
        StartEndSequence(currentItem);
    }
}

/// -1 when no cell but the current one is free.
int FriendRewardAnimation::NextFreeSlot() const
{
    // Position and slot agree in the first half of the sequence, so the search starts just after
    // the current cell. After slot 8 it goes on at position 9, which is slot 0 again; from -1 it
    // starts at slot 0.
    for (std::size_t position = static_cast<std::size_t>(currentItem + 1); position < REWARD_SEQUENCE.size();
         ++position) {
        const int slot = REWARD_SEQUENCE[position];
        if (slot != currentItem && IsFree(slot))
            return slot;
    }
    return -1;
}

bool FriendRewardAnimation::IsFree(int slot) const
{
    return slot < currentContext->Rewards.Count() && !currentContext->Rewards[slot]->Timer().IsCoolingDown();
}

void FriendRewardAnimation::StartEndSequence(int winner)
{
    ClearSequence();
    ImageFlight = 0;
    ImageScale = 1;
    // Between 0.2 and 0.8 seconds with the default speed.
    const float pause = Engine::Instance->Random.Range(0.2f, EndBlinkSpeed - 0.2f);
    sequence.AppendInterval(pause)
        .InsertCallback(pause,
                        [this, winner] {
                            WinnerSlot = winner;
                            // Keeps `Update` from fading the highlight any further.
                            rewardVisualized = true;
                        })
        .InsertCallback(pause + 0.5f, [this] { ShowImage = true; })
        .Insert(pause + 0.5f, Tweens::To(ImageFlight, 1.0, 1))
        .Insert(pause + 0.5f, Tweens::To(ImageScale, 3.0, 2))
        .InsertCallback(pause + 3, [this] { ShowResult = true; });
}

void FriendRewardAnimation::OnResultClicked()
{
    ShowResult = false;
    ShowImage = false;
    rewardVisualized = false;
}

} // namespace wrenfall

#include "moc_FriendRewardAnimation.cpp"
