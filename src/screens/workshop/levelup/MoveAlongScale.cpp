// The reward scale of MoveAlongContext: its segments, the window that the roll draws from, and the rolled reward.

#include "loca/LocaHelper.h"
#include "loca/Localization.h"
#include "meta/MetaManager.h"
#include "model/GameModel.h"
#include "model/economy/ResetRewards.h"
#include "model/records/MetaData.h"
#include "screens/meta/MetaContext.h"
#include "screens/workshop/levelup/MoveAlongContext.h"
#include "screens/workshop/levelup/RewardEntry.h"
#include "shell/Ingame.h"

namespace wrenfall {
namespace {

using namespace ResetRewards;

constexpr QColor ACTIVE_COLOR(125, 140, 145);
constexpr QColor INACTIVE_COLOR(185, 50, 50);
constexpr QColor ACTIVE_ICON_COLOR(255, 255, 255);
constexpr QColor INACTIVE_ICON_COLOR(128, 128, 128);
/// Each reachable reward is drawn darker than the one before by this much of 255.
constexpr int COLOR_SHIFT = 30;

// Two steps take 60 from each channel, so 125, 140, 145 becomes 65, 80, 85. No steps leave the
// colour as it is.
QColor Darker(const QColor& color, int steps)
{
    const double shift = steps * COLOR_SHIFT / 255.0;
    return QColor::fromRgbF(static_cast<float>(color.redF() - shift), static_cast<float>(color.greenF() - shift),
                            static_cast<float>(color.blueF() - shift));
}

QString IconOf(const QString& rewardType)
{
    switch (KindOf(rewardType)) {
    case Kind::Lore: return u"Lore"_s;
    case Kind::Gems: return u"Premium"_s;
    case Kind::Token: return rewardType;
    case Kind::EventToken: return u"Items/EventProducts/"_s + rewardType;
    case Kind::Blueprint: break;
    }
    // A blueprint's type is the key of its factory. The lookup goes to the core game even from an
    // event, and an unknown factory gives an empty icon.
    const FactoryModel* factory = Ingame::Instance->CoreModel->GetFactory(rewardType);
    return factory ? factory->Template.Icon : u""_s;
}

} // namespace

// May be null, which callers treat like an empty table.
std::shared_ptr<const RewardScale> MoveAlongContext::RewardTable() const
{
    const MetaManager& meta = *MetaManager::Instance;
    return isCoreGame ? meta.GetCoreRewards() : meta.GetEventRewards();
}

// The farthest start that the window may have, before it is cut to the scale. The qualified name
// is needed, since the member hides the free function of the same name.
int MoveAlongContext::NextMinReward() const { return ResetRewards::NextMinReward(CurrentRewardIndex(), PointsOnReset); }

void MoveAlongContext::InitRewards()
{
    // Cleared first, because the entry it points to leaves the list on the next line.
    CurrentRewardEntry = nullptr;
    Rewards.Clear();

    const std::shared_ptr<const RewardScale> table = RewardTable();
    // A copy, against which FollowRewardIndex later compares the table.
    shownTable = table ? *table : RewardScale{};
    bool targetFound = false;
    if (!table || table->empty()) {
        // One segment of lore covers the whole scale, so UpdateCurrentReward can name the reward
        // without a roll.
        AddRewardEntry(0, SCALE_END, LORE);
    } else {
        const auto count = static_cast<int>(table->size());
        int left = 0;
        for (const auto& [key, type] : *table) {
            // A key is the right end of its segment, and the last one is stretched to the end of
            // the scale. Keys 20, 45 and 50 give 0 to 20, 20 to 45 and 45 to 60. The count of
            // entries added so far is the index of this one.
            const int right = Rewards.Count() < count - 1 ? key : SCALE_END;
            RewardEntry& entry = AddRewardEntry(left, right, type);
            // When a type occurs more than once, the last of its segments becomes the target.
            if (type == rewardTarget) {
                SetTarget(&entry, type, right, right);
                targetFound = true;
            }
            left = right;
        }
    }
    // A window placed by hand stays where it is.
    if (!targetFound && !rewardTarget.isEmpty())
        SetBestAsTarget();

    // SetTarget may have run in the middle of the loop, when later segments did not exist yet, so
    // the chances are worked out once more for all.
    UpdateRewardChances();
    Ingame::Instance->MetaContext->UpdateTooManyBlueprints();
}

RewardEntry& MoveAlongContext::AddRewardEntry(int leftPos, int rightPos, const QString& rewardType)
{
    auto entry = MakeOwned<RewardEntry>(*this, leftPos, rightPos, rewardType);
    RewardEntry& added = *entry;
    entry->Icon = IconOf(rewardType);
    SetAmountForRewardEntry(*entry);
    Rewards.Add(std::move(entry));
    return added;
}

// Lore depends on LoreOnReset and gems on Level, so Update calls this again when the points
// change. Other kinds get no amount here and are shown as a single piece.
void MoveAlongContext::SetAmountForRewardEntry(RewardEntry& entry)
{
    const QString type = entry.RewardType();
    switch (KindOf(type)) {
    case Kind::Lore:
        entry.Amount = static_cast<double>(LoreWithReward(LoreOnReset, type));
        entry.TooltipText = Phrase(u"LorePoints"_s);
        return;
    case Kind::Gems: entry.Amount = CalcGemRewardAmount(); break;
    default: break;
    }
    entry.TooltipText = Phrase(type);
}

int MoveAlongContext::CalcGemRewardAmount() const { return GemReward(Level, isCoreGame); }

bool MoveAlongContext::FrameHoldsNothing() const
{
    // An event's gem and token levels put their prize low on the scale, within reach of a level-up without points.
    for (const RewardEntry* entry : Rewards) {
        // A segment out of the window's reach has no chance and does not count, however good its
        // reward is.
        if (entry->Chance > 0 && (KindOf(entry->RewardType()) != Kind::Lore || entry->Amount > 0))
            return false;
    }
    return true;
}

// Has to follow each move of MinReward and each rebuilding of the segments, or the chances belong
// to another window.
void MoveAlongContext::UpdateRewardChances()
{
    for (RewardEntry* entry : Rewards)
        entry->Chance = Chance(entry->LeftPos(), entry->RightPos(), static_cast<float>(MinReward));
}

// The window

void MoveAlongContext::SetTarget(RewardEntry* entry, const QString& target, int left, int right)
{
    TargetReward = entry;
    rewardTarget = target;
    // With a window of 25 on a scale of 60, a right end of 40 asks for 15 to 40. A right end of 10
    // asks for -15, which UpdateMinMaxReward raises to 0.
    const bool endsOnTheScale = right < SCALE_END;
    idealMinReward = static_cast<float>(endsOnTheScale ? right - WINDOW : left);
    idealMaxReward = static_cast<float>(endsOnTheScale ? right : left + WINDOW);
    UpdateMinMaxReward();
}

// The positions passed here have no effect, since UpdateMinMaxReward takes the limit itself as the
// start of the best window.
void MoveAlongContext::SetBestAsTarget()
{
    SetTarget(nullptr, BEST_TARGET, -1, -1);
    CustomTarget = false;
}

void MoveAlongContext::SetManualLeftTarget()
{
    // An empty target tells InitRewards to leave the window alone when it rebuilds the scale.
    rewardTarget = u""_s;
    TargetReward = nullptr;
    CustomTarget = true;
    // A handle let go at 12.7 gives a window from 12 to 37.
    idealMinReward = std::trunc(static_cast<float>(UserMinReward));
    idealMaxReward = idealMinReward + WINDOW;
    UpdateMinMaxReward();
}

void MoveAlongContext::SetManualRightTarget()
{
    rewardTarget = u""_s;
    TargetReward = nullptr;
    CustomTarget = true;
    // Here the right end leads: 40.9 becomes 40, and the window starts at 15.
    idealMaxReward = std::trunc(static_cast<float>(UserMaxReward));
    idealMinReward = idealMaxReward - WINDOW;
    UpdateMinMaxReward();
}

void MoveAlongContext::UpdateMinMaxReward()
{
    // Writing the bound values below can lead back here through whatever reacts to them; the flag
    // ends such a nested call at once.
    if (minMaxUpdateActive)
        return;
    minMaxUpdateActive = true;

    CurrentMaxReward = NextMinReward() + WINDOW;
    // After a roll at the end of the scale, the limit lies beyond it.
    const int limit = std::min(NextMinReward(), SCALE_END);
    const bool isBest = rewardTarget == BEST_TARGET;
    double start = isBest ? limit : idealMinReward;
    double end = isBest ? MaxReward.value() : idealMaxReward;
    if (MinReward != start) {
        // With a limit of 30, a wish for 40 becomes 30 to 55. With a limit of 50, the best window
        // starts there and is cut off at 60.
        start = std::clamp<double>(start, 0, limit);
        end = std::min<double>(start + WINDOW, SCALE_END);
        MinReward = start;
        MaxReward = end;
    }
    // Written even when the window has not moved, so that a dragged handle snaps back to a whole
    // position.
    UserMinReward = start;
    UserMaxReward = end;
    UpdateRewardChances();

    minMaxUpdateActive = false;
}

// The rolled reward

void MoveAlongContext::UpdateCurrentReward()
{
    const int index = CurrentRewardIndex();
    pastRewardIndex = index;
    CurrentReward = index;
    OfferSkipReset = (Level > 1 || !isCoreGame) && index >= 0;

    const int start = std::min(NextMinReward(), SCALE_END);
    OptimalMinReward = start;
    // The window first goes to the best start, then UpdateMinMaxReward moves it to the player's
    // target, if there is one. For the best target the two starts are equal, and the end set here
    // stays.
    MinReward = start;
    MaxReward = std::min(start + WINDOW, SCALE_END);
    UpdateMinMaxReward();

    // The same segment as the server's, from the same rule.
    CurrentRewardEntry = nullptr;
    const std::shared_ptr<const RewardScale> table = RewardTable();
    // A single segment is certain before any roll, so it is shown even with a negative index. The
    // minimum keeps the segment number within the list.
    if (index >= 0 || Rewards.Count() == 1) {
        RewardEntry* entry = Rewards[std::min(SegmentAt(table ? *table : RewardScale{}, index), Rewards.Count() - 1)];
        CurrentRewardEntry = entry;
        CurrentRewardIcon = entry->Icon.value();
        const Kind kind = KindOf(entry->RewardType());
        CurrentRewardText =
            kind == Kind::Lore || kind == Kind::Gems ? LocaHelper::AsExponentialString(entry->Amount) : u"1x"_s;
    }

    // Needs the CurrentMaxReward that UpdateMinMaxReward has just set.
    UpdateColors();
    ShowResetSummary = index < 0;
}

void MoveAlongContext::UpdateColors()
{
    int reachable = 0;
    for (RewardEntry* entry : Rewards) {
        // With a reach of 45, the segment from 20 to 45 is open, and the one that begins at 45 is
        // locked.
        const bool locked = entry->LeftPos() >= CurrentMaxReward;
        entry->Color = locked ? INACTIVE_COLOR : Darker(ACTIVE_COLOR, reachable);
        entry->IconColor = locked ? INACTIVE_ICON_COLOR : ACTIVE_ICON_COLOR;
        entry->IsLocked = locked;
        if (!locked)
            ++reachable;
    }
}

void MoveAlongContext::StoreOldChances()
{
    OldMinReward = MinReward.value();
    OldMaxReward = MaxReward.value();
    for (RewardEntry* entry : Rewards)
        entry->OldChance = entry->Chance.value();
    // Raised last, so that whatever starts the spin finds the old window and chances complete.
    RewardCount = RewardCount + 1;
}

} // namespace wrenfall
