/*
 * Runs one row of the friend list: it turns a friend's record into texts and flags, counts down to
 * the friendship's next day and starts rolls on the reward board. Free, favour, gem and video
 * rolls all meet in `onCollectReward`, which draws the slot, puts the wheel on the shared
 * `FriendsContext` and then sends the investment. The answer comes back through a static method
 * that holds only a guarded pointer to that parent. The flags, the countdown and the request for a
 * new day all depend on `Update` being called with the seconds that have passed.
 */
#include "screens/meta/friends/FriendEntryContext.h"

#include "analytics/Tracking.h"
#include "config/Constants.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "hub/PlatformManager.h"
#include "loca/LocaHelper.h"
#include "loca/Localization.h"
#include "meta/MetaManager.h"
#include "model/GameModel.h"
#include "model/economy/FriendBoard.h"
#include "platform/links/ShareSheet.h"
#include "save/BaseStorage.h"
#include "screens/meta/MetaContext.h"
#include "screens/meta/friends/FriendRewardContext.h"
#include "screens/meta/friends/FriendVideoReward.h"
#include "screens/meta/friends/FriendsContext.h"
#include "screens/meta/friends/PortraitContext.h"
#include "screens/meta/friends/RewardAnimContext.h"
#include "screens/meta/friends/RewardTimerContext.h"
#include "screens/shop/SpendConfirmationContext.h"
#include "screens/shop/gems/IAPPopupContext.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/PopupContext.h"
#include "screens/workshop/expeditions/ExpeditionUnitContext.h"
#include "shell/Ingame.h"
#include "shop/PremiumManager.h"

#include <cmath>

namespace wrenfall {
namespace {

const QString ALL = u"All"_s;
const QString DEFAULT = u"Default"_s;
// In seconds: above an hour the countdown is rewritten once a minute, from there down once a
// second.
constexpr double MINUTE_ABOVE = 3600;

MetaContext& Meta() { return *Ingame::Instance->MetaContext; }

/// A remote constant as it stands now, or the fallback when it has no value.
QString LiveConstant(const QString& name, const QString& fallback)
{
    const QString value = Constants::Instance->GetRemoteString(name, true, false);
    return value.isEmpty() ? fallback : value;
}

bool MayInviteNow() { return !Meta().HasNoInternetConnection(true) && !PlatformManager::Instance->IsGuest(); }

} // namespace

FriendEntryContext::FriendEntryContext(FriendsContext& parent, FriendData data, float aged)
    : Data(std::move(data)), parent(parent), elapsedSinceUpdate(aged)
{
    // Taken from `Data`, because the parameter `data` was already moved from in the initialiser
    // list.
    const QString& name = Data.Name;
    CanChangeName = name != FriendData::NPC_MENTOR && name != FriendData::NPC_VIP && name != FriendData::NPC_INVITE;
    Portrait = PortraitContext::SpriteOf(Data.Portrait);
    if (name == FriendData::NPC_MENTOR) {
        Portrait = u"Character/53"_s;
    } else if (name == FriendData::NPC_INVITE) {
        Portrait = u"Character/51"_s;
        IsInvite = true;
    } else if (name == FriendData::NPC_VIP) {
        Portrait = u"Character/54"_s;
        // Decided once from the rank at construction; `Update` does not look at it again.
        IsVIPTeaser = PremiumManager::GetVIPRank() <= 0;
    } else {
        Name = name;
        // Only a null original name falls back to the current one; an empty text that is not null
        // is kept.
        OriginalName = Data.OriginalName.isNull() ? name : Data.OriginalName;
    }
    CurrentDay = Data.CurrentDay;
    Level = Data.Level;
    CanInvest = Data.CanInvest;
    // Has to follow `Level` and `CanInvest`, which decide what it writes.
    WriteTexts();
    VideoReward.Emplace(*this);
    // Fills the flags and the first countdown without waiting for a frame. `TimeRemainingNumber`
    // still holds -1, which differs from the floor of any time left, so the text is written. If
    // the day is already over, this may send the request for a new one.
    Update(0);
    // The list is built once for the friends' records, and may be on show under the options.
    languageChanges = Localization::LanguageChanged.Subscribe([this] { WriteTexts(); });
}

void FriendEntryContext::WriteTexts()
{
    // The built-in friends are named by the game, the others by their players.
    const QString& name = Data.Name;
    const QString key = name == FriendData::NPC_MENTOR ? u"YourMentor"_s
        : name == FriendData::NPC_INVITE               ? u"InviteFriendName"_s
        : name == FriendData::NPC_VIP                  ? u"VIPFriend"_s
                                                       : QString();
    // Without a key this is a player's own friend, whose two names stay as the constructor set
    // them.
    if (!key.isNull()) {
        Name = Phrase(key);
        OriginalName = Name.value();
    }
    // The level is unchanged; the call is for its phrase, which depends on the language.
    SetLevel(Level);
    if (!CanInvest)
        CantInvestText = ChooseCantInvestText();
    // The countdown is otherwise written only when its minute changes.
    if (TimeRemainingNumber > 0)
        TimeRemaining = LocaHelper::AsTimeString(TimeRemainingNumber, true, false);
}

FriendEntryContext::~FriendEntryContext() = default;

void FriendEntryContext::SetLevel(int level)
{
    // Levels count from 0 but are shown from 1: level 4 uses the phrase `RelationshipStatus4`
    // followed by (5), and level 5 is the first to turn green, with (6).
    Level = level;
    const QString text = Phrase(u"RelationshipStatus"_s + ToText(level)) + Format(u" ({0})", level + 1);
    LevelAsText = level > 4 ? u"<color=green>"_s + text + u"</color>"_s : text;
}

/// Tells how far ahead the player is: the days since the friend last invested, or since neither did.
QString FriendEntryContext::ChooseCantInvestText() const
{
    // The newest day stands last, so the search below runs backwards from the end.
    const std::vector<int>& days = Data.RecentDays;
    if (days.empty())
        return Phrase(u"WaitForFriendInvestmentToday"_s);
    if (days.back() == 0)
        return Phrase(u"WaitForNewDay"_s);
    const int count = static_cast<int>(days.size());
    // Stays at `count` when no entry ends the search. Otherwise the newest 0 or -2 sets it: at
    // index 2 of five entries it gives 5 - 2 = 3, and in the last entry it gives 1, which reads as
    // waiting for today.
    int ahead = count;
    for (int index = count - 1; index >= 0; --index) {
        if (days[static_cast<std::size_t>(index)] == 0 || days[static_cast<std::size_t>(index)] == -2) {
            ahead = count - index;
            break;
        }
    }
    if (ahead < 2)
        return Phrase(u"WaitForFriendInvestmentToday"_s);
    // When `ahead` equals `count` the search went back to the first entry, so the number is shown
    // as open-ended, like one above 5.
    return Phrase(u"WaitForFriendInvestmentFormat"_s, ahead > 5 || ahead == count ? u">7"_s : ToText(ahead));
}

void FriendEntryContext::Update(float elapsed)
{
    HasEnoughFriendTokens = parent.FriendTokens > 0;
    // False until both the game and its model exist, so a row may be built and updated before
    // them.
    MissionAvailable =
        Ingame::Instance && Ingame::Instance->CoreModel && Ingame::Instance->CoreModel->Score.Level() > 1;
    // Worked out at each update, because cells start and stop cooling down without the row being
    // told.
    CanRollReward = HasRewardToRoll();

    elapsedSinceUpdate += elapsed;
    // Counted from the record's arrival: 7200 seconds in a record that is 30 seconds old leave
    // 7170.
    const float left = static_cast<float>(Data.TimeToNextDay) - elapsedSinceUpdate;
    // This branch is taken at every update once the time has run out, so `AskForNewDay` has to
    // hold back repeated requests itself.
    if (left < 0) {
        TimeRemainingNumber = 0;
        TimeRemaining = QString();
        AskForNewDay();
        return;
    }
    const auto unit = [](double seconds) { return std::floor(seconds > MINUTE_ABOVE ? seconds / 60 : seconds); };
    // Compares with the time last shown, not with the last update. Shown at 7170 seconds (minute
    // 119), the text stays until less than 7140 are left, when the minute becomes 118.
    const bool isNewUnit = left > MINUTE_ABOVE ? unit(left) != std::floor(TimeRemainingNumber / 60)
                                               : std::floor(left) != std::floor(TimeRemainingNumber);
    if (isNewUnit) {
        TimeRemainingNumber = left;
        TimeRemaining = LocaHelper::AsTimeString(left, true, false);
    }
}

/// The friendship's day is over: the server tells what the new one holds. One request at a time.
void FriendEntryContext::AskForNewDay()
{
    // A record without a timer would look overdue for good and is never refreshed. In the other
    // cases the next update simply tries again.
    if (refreshInProgress || Data.TimeToNextDay == FriendData::NO_TIMER || MetaManager::TransactionInProgress()
        || !BaseStorage::Instance->IsConnectedProperly())
        return;
    // Raised before the call, so that an answer that came at once could still lower it. It falls
    // after a failure too, which lets a later update ask again.
    refreshInProgress = true;
    MetaManager::Instance->ManageFriend(u"Refresh"_s, FriendsId(), {},
                                        Guarded([this](bool) { refreshInProgress = false; }));
}

// Commands

void FriendEntryContext::OpenInvestDetails()
{
    if (!Meta().HasNoInternetConnection(true) && !PlatformManager::Instance->IsGuest())
        parent.SelectFriend(this);
}

void FriendEntryContext::OpenVIPFriend() { PremiumManager::OpenVIPOverlay(); }

void FriendEntryContext::OnUseFriendToken()
{
    if (parent.FriendTokens > 0) {
        // A favour would buy nothing; the button says why.
        if (!HasRewardToRoll())
            return;
        // The favour is taken right after the roll is sent. `Payment::Favor` travels with the
        // request so that a refusal can give it back.
        onCollectReward(false, Payment::Favor);
        parent.UseFriendToken();
        return;
    }
    // Favours are earned on expeditions.
    Ingame* ingame = Ingame::Instance;
    // Leaves before any popup is closed or tab changed when there is no expedition to select.
    if (!ingame || !ingame->GameViewContext.value() || ingame->ActiveView().ExpeditionContexts.IsEmpty())
        return;
    ingame->ActiveView().PopupContext->OnCloseAllPopups();
    ingame->SetActiveGameTab(Ingame::CORE_TAB);
    ingame->ActiveView().Select(ingame->ActiveView().ExpeditionContexts[0]);
}

void FriendEntryContext::InvestWithGems()
{
    // Gems would buy nothing; the button says why.
    if (!HasRewardToRoll())
        return;
    // Read once, so that the check, the shop popup and the confirmation all use the same price.
    const int price = parent.InvestWithGemsPrice;
    if (PremiumManager::CurrentPremiumCurrency() < price) {
        Meta().IAPPopupContext->NotEnoughPremium(FriendBoard::INVEST_PRODUCT, price, false);
        return;
    }
    // The cell is drawn when the player confirms, not when the button is pressed, so the cooldowns
    // of that later moment count.
    Meta().SpendConfirmationContext->ShowConfirm(u"NoVideo"_s, price,
                                                 Guarded([this] { onCollectReward(true, Payment::Gems); }));
}

void FriendEntryContext::CopyLinkToClipboard()
{
    if (!MayInviteNow())
        return;
    CopyToClipboard(parent.InviteLink);
    Tracking::Manager().TrackEvent("InviteLinkCopyClicked");
    // Sent by both ways of inviting, in addition to the event that tells them apart.
    Tracking::Manager().TrackEvent("InviteLinkShareStarted");
}

void FriendEntryContext::InviteFriends()
{
    if (!MayInviteNow())
        return;
    PlatformManager::Instance->InviteFriends(Phrase(u"InviteTitle"_s), Phrase(u"InviteMessage"_s),
                                             Phrase(u"InviteCTA"_s));
    Tracking::Manager().TrackEvent("InviteLinkShareClicked");
    Tracking::Manager().TrackEvent("InviteLinkShareStarted");
}

// The roll

/// A remote filter of reward types: "All", or a text that names the types that may be drawn.
QString FriendEntryContext::RewardFilter()
{
    // Names another constant, which in turn names the variant. When either is empty or "Default",
    // the player's progress picks the variant.
    const QString chosen = Constants::Instance->GetRemoteString(u"UsedRewardFilter"_s, false, false);
    QString variant = chosen.isEmpty() || chosen == DEFAULT ? DEFAULT : LiveConstant(chosen, DEFAULT);
    if (variant == DEFAULT) {
        const bool isNew =
            Ingame::Instance->CoreModel->FTUEManager.CurrentStep < FTUEManager::Step::ExpeditionsUnlocked;
        variant = isNew ? u"FTUEReward"_s : ALL;
    }
    // A variant without a remote value stands for itself, so "All" stays "All" and lets every type
    // pass.
    return LiveConstant(variant, variant);
}

void FriendEntryContext::onCollectReward(bool useGems, Payment payment)
{
    const QString filter = RewardFilter();
    int slot = randomReward(filter);
    // A filter may match only cells that are cooling down. The whole window is then tried, and -1
    // remains only when nothing in it can be rolled.
    if (slot < 0)
        slot = randomReward(ALL);

    FriendBoard::Investment investment{.WithGems = useGems};
    if (slot >= 0) {
        // The server is told the cell on the board, while the animation gets the local slot within
        // the window.
        investment.Reward = FriendBoard::Cell::InWindow(Level, parent.DynastyRankNumber, slot);
        // Put in place before the request, so that the answer finds a roll to finish or to remove.
        parent.CurrentRewardAnim.Emplace(parent, Level, slot);
    }

    Meta().SetTransactionInProgress(true);
    MetaManager::Instance->ManageFriend(u"Invest"_s, FriendsId(), investment.ToString(),
                                        [friends = QPointer<FriendsContext>(&parent), payment](bool success) {
                                            onServerAnswerDone(friends, success, payment);
                                        });
    // Closed for every kind of payment and before the answer is known, so the row stops showing
    // the day's investment as open.
    CanInvest = false;

    const QString event = Data.Name == FriendData::NPC_MENTOR ? u"FriendInvestInMentor"_s : u"FriendInvestInPlayer"_s;
    // The local slot, or -1 when no cell could be drawn.
    Tracking::Manager().SetCustomData(event, "Reward", slot);
    Tracking::Manager().TrackEvent(event);
    Tracking::Manager().TrackEvent("FriendInvest");
}

int FriendEntryContext::randomReward(const QString& filter) const
{
    // Passing slots are collected first so that each has the same chance. With 1, 4 and 7 passing,
    // a drawn 2 means slot 7.
    std::vector<int> passing;
    for (int slot = 0; slot < FriendBoard::WINDOW_SLOTS; ++slot) {
        if (rewardPossible(slot, filter))
            passing.push_back(slot);
    }
    if (passing.empty())
        return -1;
    const int count = static_cast<int>(passing.size());
    const int drawn = Engine::Instance->Random.Range(0, count);
    Log::Info(Format(u"Rolled {0} of {1} filter {2}", drawn, count, filter));
    return passing[static_cast<std::size_t>(drawn)];
}

bool FriendEntryContext::rewardPossible(int slot, const QString& filter) const
{
    const int index = localToGlobalIndex(slot);
    // Also covers a board that is still empty: no slot passes then.
    if (index >= parent.FriendRewards.Count())
        return false;
    const RewardTimerContext& timer = parent.FriendRewards[index]->Timer();
    if (timer.IsCoolingDown())
        return false;
    // A plain, case-sensitive text search: the type passes if it appears anywhere in the filter.
    // "All" needs its own test because it names no type.
    return filter == ALL || filter.contains(timer.RewardType);
}

/// Whether a roll now would land on a cell, as `randomReward` draws them: false while every kind of the window rests
/// (or no board is there yet), when a roll sends "None" and only the day's own investment still counts, for the
/// friendship.
bool FriendEntryContext::HasRewardToRoll() const
{
    // Tests against `ALL` and not the remote filter, since `onCollectReward` falls back to `ALL`
    // as well.
    for (int slot = 0; slot < FriendBoard::WINDOW_SLOTS; ++slot) {
        if (rewardPossible(slot, ALL))
            return true;
    }
    return false;
}

int FriendEntryContext::localToGlobalIndex(int slot) const
{
    // The window moves with the friend's level and the dynasty's rank, so the index is worked out
    // at each call and not stored.
    return FriendBoard::Cell::InWindow(Level, parent.DynastyRankNumber, slot).Index();
}

/// The row may be gone by now, for a roll that showed nothing lets the list be rebuilt.
void FriendEntryContext::onServerAnswerDone(FriendsContext* friends, bool success, Payment payment)
{
    // Comes before the check of `friends`, because the answer has to be handled even when the list
    // is gone.
    if (Ingame::Instance)
        Ingame::Instance->MetaContext->DefaultMetaRequestCallback(success);
    if (!friends)
        return;
    if (!success) {
        friends->CurrentRewardAnim.Reset();
        // `OnUseFriendToken` took the favour before the answer was known.
        if (payment == Payment::Favor)
            friends->ReturnFriendToken();
    } else if (RewardAnimContext* roll = friends->CurrentRewardAnim) {
        roll->StartFinishSequence();
    }
}

} // namespace wrenfall

#include "moc_FriendEntryContext.cpp"
