/*
 * Collects the cells of a friend's window when a roll starts, and reveals the rolled slot only
 * when StartFinishSequence copies it into RolledReward. From then on Update, which FriendsContext
 * calls in place of most of its own work, keeps the remaining time current until OnRemove ends the
 * roll.
 */
#include "screens/meta/friends/RewardAnimContext.h"

#include "loca/LocaHelper.h"
#include "model/economy/FriendBoard.h"
#include "screens/meta/friends/FriendRewardContext.h"
#include "screens/meta/friends/FriendsContext.h"
#include "screens/meta/friends/RewardTimerContext.h"
#include "shop/PremiumManager.h"

namespace wrenfall {

RewardAnimContext::RewardAnimContext(FriendsContext& parent, int friendshipLevel, int rolledSlot)
    : parent(parent), rolledReward(rolledSlot)
{
    for (int slot = 0; slot < FriendBoard::WINDOW_SLOTS; ++slot) {
        const int index = FriendBoard::Cell::InWindow(friendshipLevel, parent.DynastyRankNumber, slot).Index();
        // With an empty board no cell is added, and the roll has no text.
        if (index < parent.FriendRewards.Count())
            Rewards.Add(parent.FriendRewards[index]);
    }
    // Follows the cell, which speaks the language of the moment.
    if (FriendRewardContext* rolled = Rewards.Count() > rolledSlot ? Rewards[rolledSlot] : nullptr) {
        // The weak pointer turns the text empty if the board drops the cell while this binding
        // lives.
        RolledRewardText.setBinding([cell = QPointer(rolled)] { return cell ? cell->Tooltip.value() : QString(); });
        if (rolled->LastsWhileCoolingDown())
            lastingType = rolled->Timer().RewardType;
    }
}

RewardAnimContext::~RewardAnimContext() { Rewards.Clear(); }

double RewardAnimContext::RewardX() { return FriendsContext::REWARD_X; }

double RewardAnimContext::RewardY() { return FriendsContext::REWARD_Y; }

void RewardAnimContext::Update()
{
    // The board's cool-downs stand still while a roll is shown, so the grant's time is read where the server put it.
    if (lastingType.isEmpty() || RolledReward < 0)
        return;
    const double left = PremiumManager::TimeUntilDailyRewardAvailale(lastingType);
    // Zero or less means that no cool-down is running, and shows as an empty text.
    const QString shown = left > 0 ? LocaHelper::AsTimeString(left, true, false) : QString();
    if (shown != RolledRewardLasts.value())
        RolledRewardLasts = shown;
}

void RewardAnimContext::OnRemove() { parent.CurrentRewardAnim.Reset(); }

} // namespace wrenfall

#include "moc_RewardAnimContext.cpp"
