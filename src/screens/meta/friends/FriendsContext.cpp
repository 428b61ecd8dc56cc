/*
 * Runs the dynasty screen from one Update per frame, which polls the managers and writes what it
 * finds into bound properties. A new meta data version or event token icon rebuilds the list of
 * friends; the reward timers and rows are then moved on, followed by invites, rank, portrait and
 * video state. While a roll is shown, Update returns early and all of that waits. Changes to
 * friends go out through MetaManager::ManageFriend and are answered in callbacks, but the rows
 * themselves change only when Update next rebuilds the list.
 */
#include "screens/meta/friends/FriendsContext.h"

#include "analytics/Tracking.h"
#include "config/Constants.h"
#include "config/Settings.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "hub/KynManager.h"
#include "hub/PlatformManager.h"
#include "hub/client/KynRequests.h"
#include "loca/Localization.h"
#include "meta/MetaManager.h"
#include "model/GameModel.h"
#include "model/economy/FriendBoard.h"
#include "model/records/MetaData.h"
#include "model/records/Options.h"
#include "save/UnbiasedTime.h"
#include "screens/meta/MetaContext.h"
#include "screens/meta/blueprints/BlueprintsContext.h"
#include "screens/meta/friends/FriendEntryContext.h"
#include "screens/meta/friends/FriendRewardContext.h"
#include "screens/meta/friends/PortraitContext.h"
#include "screens/meta/friends/RewardAnimContext.h"
#include "screens/meta/friends/RewardTimerContext.h"
#include "screens/shop/video/ShowAdButton.h"
#include "shell/Ingame.h"
#include "shop/ItemCatalogue.h"
#include "shop/PremiumManager.h"

#include <algorithm>

namespace wrenfall {
namespace {

const QString OUTSTANDING_INVITES = u"OutstandingInvites"_s;
const QString FRIEND_COUNT = u"FriendCount"_s;
const QString ACTIVE_EVENT_TOKEN = u"ActiveEventToken"_s;

TrackingManager& Track() { return Tracking::Manager(); }

MetaContext& Meta() { return *Ingame::Instance->MetaContext; }

const QString& OwnId() { return PlatformManager::Instance->UserId(); }

QString EventTokenIcon()
{
    const QString icon = ItemCatalogue::GetIconForItem(ACTIVE_EVENT_TOKEN);
    return icon.isNull() ? u""_s : icon;
}

/// The saves of this game that the signed-in hub account holds; none without such an account.
const std::vector<KynGame>* OwnHubSaves()
{
    // Without a manager or a user the result is null, which callers treat as having no other
    // saves. Otherwise it points into the user object, so it is for use at once and not for
    // keeping.
    const KynUserPtr user = KynManager::Instance ? KynManager::Instance->KynUser : nullptr;
    return user ? &user->SavesOf(KynRequests::GameId()) : nullptr;
}

FriendData LocalEntry(const QString& suffix, QStringView name, bool canInvest, int portrait)
{
    // The id has the form that HoldsOwnEntry looks for: player 7 gets 7#7 for the mentor,
    // 7#7_INVITE for the invite and 7#7_VIP for the VIP.
    return {.FriendsId = OwnId() + u'#' + OwnId() + suffix,
            .Name = name.toString(),
            .TimeToNextDay = FriendData::NO_TIMER,
            .Portrait = portrait,
            .CanInvest = canInvest};
}

/// Whether the server's list holds the player's own entry whose id ends in `suffix` past the player's id: the mentor
/// (no suffix), the invite or the VIP.
bool HoldsOwnEntry(const Dictionary<FriendData>* friends, const QString& suffix)
{
    // A missing list holds nothing, so AddLocalEntries then adds all three built-in entries.
    if (!friends)
        return false;
    const QString& own = OwnId();
    return std::ranges::any_of(*friends, [&](const auto& entry) {
        const QString& friendsId = entry.second.FriendsId;
        return friendsId.startsWith(own) && friendsId.endsWith(own + suffix);
    });
}

/// Higher orders first, then the rows that can be invested in, then by name.
void SortForList(std::vector<Owned<FriendEntryContext>>& rows)
{
    // Each key decides only where the two rows differ in it, which keeps the order strict as the
    // sort requires. Full ties stay in the order in which StoredRows and AddLocalEntries left
    // them.
    std::ranges::stable_sort(rows, [](const Owned<FriendEntryContext>& a, const Owned<FriendEntryContext>& b) {
        if (a->Data.Order() != b->Data.Order())
            return a->Data.Order() > b->Data.Order();
        if (a->Data.CanInvest != b->Data.CanInvest)
            return a->Data.CanInvest;
        return a->Data.Name.compare(b->Data.Name, Qt::CaseInsensitive) < 0;
    });
}

} // namespace

FriendsContext::FriendsContext()
{
    const QString variant = Constants::Instance->GetRemoteString(u"FriendRewardPoints"_s, false, false);
    FriendTokensVariant = variant.isEmpty() ? u"Hide"_s : variant;
    // initRewards picks a timer by the type index of a cell, so the timers have to be added in the
    // order of the types.
    for (const QString& type : FriendBoard::REWARD_TYPES)
        RewardTimer.Emplace(type);
    for (int index = 1; index <= NUM_PORTRAITS; ++index)
        Portraits.Emplace(*this, index);
    // Start of the first clock step. Left at 0, it would age the rows by the whole clock value in
    // the first frame.
    lastUpdate = UnbiasedTime::Instance->TimeInSeconds();
    // The name of an unnamed player is a translated phrase, so it has to be made again when the
    // language changes.
    languageChanges = Localization::LanguageChanged.Subscribe([this] { UpdateUsername(); });
}

// Defined here, where the row, cell and timer types that the header only declares are complete.
FriendsContext::~FriendsContext() = default;

void FriendsContext::Update(float elapsed)
{
    FriendTokens = Ingame::Instance->CoreModel ? Ingame::Instance->CoreModel->Score.Favors : 0;
    HasGemsToInvest = PremiumManager::CurrentPremiumCurrency() >= InvestWithGemsPrice;
    if (const QString link = PlatformManager::Instance->InviteLink(); link != InviteLink.value())
        InviteLink = link;
    // Returning here leaves lastUpdate alone, so after a roll of 8 seconds the next clock step
    // covers those 8 seconds too, while the plain elapsed time leaves them out. It also keeps this
    // method from rebuilding the board whose cells the roll borrows.
    if (CurrentRewardAnim) {
        CurrentRewardAnim->Update();
        return;
    }

    const bool isInventoryNew = std::exchange(premiumVersion, PremiumManager::InventoryVersion) != premiumVersion;
    // RebuildList calls initRewards itself, so the second branch is left for a board that is still
    // empty while the list is up to date.
    if (MetaManager::Instance->MetaVersion != metaVersion || EventToken() != listEventToken)
        RebuildList();
    else if (isInventoryNew && FriendRewards.IsEmpty())
        initRewards();

    int resting = 0;
    // Ends up as the resting timer with the least time left: of 40, 15 and 90 seconds, the one
    // with 15. Each timer is updated before it is compared, so all are judged at the time of this
    // frame.
    const RewardTimerContext* first = nullptr;
    for (RewardTimerContext* timer : RewardTimer) {
        timer->Update(elapsed);
        if (!timer->IsCoolingDown())
            continue;
        ++resting;
        if (!first || timer->SecondsLeft() < first->SecondsLeft())
            first = timer;
    }
    RestingRewardTypes = resting;
    FirstRestEndsIn = first ? first->Time.value() : QString();

    // The difference is taken in double and only then narrowed, since a large clock value would
    // lose its fractions as a float. The step is measured even while the setting is off, so
    // turning it on brings no jump.
    const double now = UnbiasedTime::Instance->TimeInSeconds();
    const auto clockStep = static_cast<float>(now - std::exchange(lastUpdate, now));
    const bool useRealTime = useFriendRealElapsed.Value();
    for (FriendEntryContext* row : Friends)
        row->Update(useRealTime ? clockStep : elapsed);

    UpdateInvites();
    UpdateRank();
    UpdatePortrait();
    UpdateVideo();
}

// Friends are sent the name that the account gives; a player without one reads it in their own language here.
void FriendsContext::UpdateUsername()
{
    const PlatformManager& platform = *PlatformManager::Instance;
    DynastyName = platform.Username().isNull() ? Phrase(u"DynastyUnnamedPlayer"_s, platform.ShortUserId())
                                               : platform.UsernameForFriends();
}

// The list

void FriendsContext::RebuildList()
{
    // Both are noted before the work starts, so a reset of metaVersion to -1 during the rebuild
    // would survive it and cause another one.
    metaVersion = MetaManager::Instance->MetaVersion;
    listEventToken = EventToken();
    Friends.Clear();

    // The shared pointer keeps the dictionary alive while the helpers work with its raw pointer.
    const std::shared_ptr<Dictionary<FriendData>> friends = MetaManager::Instance->GetFriends();
    std::vector<Owned<FriendEntryContext>> rows = StoredRows(friends.get());
    AddLocalEntries(rows, friends.get());
    KeepSelection(rows);
    SortForList(rows);
    for (Owned<FriendEntryContext>& row : rows)
        Friends.Add(std::move(row));

    // The invite slot is in the list, from the server or from AddLocalEntries, but is no friend.
    // The mentor and the VIP do count, so the three built-in rows alone give 2.
    TrackFriendCount(Friends.Count() - 1);
    UpdateUsername();
    initRewards();
    UpdateCounts();
}

std::vector<Owned<FriendEntryContext>> FriendsContext::StoredRows(const Dictionary<FriendData>* friends)
{
    std::vector<Owned<FriendEntryContext>> rows;
    if (!friends)
        return rows;
    bool hasDeleted = false;
    // Read once, so that all rows of one rebuild are given the same age.
    const auto aged = static_cast<float>(MetaManager::Instance->SecondsSinceFriendsArrived());
    for (const auto& [id, data] : *friends) {
        // Another save of the player gets no row, whether or not its deletion is requested now. Of
        // several, only the first is passed on per rebuild; its success resets metaVersion, and
        // the rebuild that follows takes the next.
        if (!IsOwnOtherSave(data.FriendsId))
            rows.push_back(MakeOwned<FriendEntryContext>(*this, data, aged));
        else if (!std::exchange(hasDeleted, true))
            DeleteOwnOtherSave(data.FriendsId);
    }
    return rows;
}

void FriendsContext::AddLocalEntries(std::vector<Owned<FriendEntryContext>>& rows,
                                     const Dictionary<FriendData>* friends)
{
    // Inserting at the front puts the invite before the mentor, while the VIP goes to the end.
    // After the sort this order remains only among rows that compare equal.
    if (!HoldsOwnEntry(friends, u""_s))
        rows.insert(rows.begin(),
                    MakeOwned<FriendEntryContext>(*this, LocalEntry(u""_s, FriendData::NPC_MENTOR, true, 53)));
    if (!HoldsOwnEntry(friends, u"_INVITE"_s))
        rows.insert(rows.begin(),
                    MakeOwned<FriendEntryContext>(*this, LocalEntry(u"_INVITE"_s, FriendData::NPC_INVITE, true, 51)));
    if (!HoldsOwnEntry(friends, u"_VIP"_s))
        rows.push_back(MakeOwned<FriendEntryContext>(
            *this, LocalEntry(u"_VIP"_s, FriendData::NPC_VIP, PremiumManager::GetVIPRank() > 0, 53)));
}

void FriendsContext::KeepSelection(const std::vector<Owned<FriendEntryContext>>& rows)
{
    FriendEntryContext* const selected = SelectedFriend;
    for (const Owned<FriendEntryContext>& row : rows) {
        if (selected && row->FriendsId() == selected->FriendsId())
            SelectFriend(row.get());
    }
}

/// A friendship with another save of the player's own hub account. The ids are compared whole: one id may well be
/// part of another.
bool FriendsContext::IsOwnOtherSave(const QString& friendsId) const
{
    const std::vector<KynGame>* saves = OwnHubSaves();
    if (!saves)
        return false;
    // With own id 12 and another save 34, the friendship 12#34 matches and 12#340 does not. The
    // own id is passed over, or else each friendship with it would match once the account lists
    // the current save.
    const QStringList ids = friendsId.split(u'#');
    return std::ranges::any_of(ids, [&](const QString& id) {
        return id != OwnId() && std::ranges::any_of(*saves, [&](const KynGame& save) { return save.id == id; });
    });
}

/// One request at a time. A refusal waits for the next change of the record, so a server that refuses is not asked
/// again in every frame.
void FriendsContext::DeleteOwnOtherSave(const QString& friendsId)
{
    // The test itself raises the flag and only the answer lowers it, so rebuilds in between send
    // nothing.
    if (std::exchange(isDeletingOwnSave, true))
        return;
    Log::Warning(u"Deleting fake friend "_s + friendsId + u"..."_s);
    MetaManager::Instance->ManageFriend(
        u"Delete"_s, friendsId, {}, Guarded([this, friendsId](bool success) {
            // Lowered after a refusal too, or no further deletion could be sent. Only success sets
            // the version back to its starting value of -1, which has Update rebuild the list.
            isDeletingOwnSave = false;
            if (success)
                metaVersion = -1;
            Log::Warning(Format(u"Fake friend {0} deleted: {1}", friendsId, success ? u"True"_s : u"False"_s));
        }));
}

void FriendsContext::TrackFriendCount(int count)
{
    Preferences& preferences = *Preferences::Instance;
    // The default of 2 is the count of the built-in rows alone, so these are not reported as new
    // friends. Going from a known 2 to 5 sends three events. A lower count leaves the stored one
    // as it is, so replacing a deleted friend is not counted again.
    const int known = preferences.GetInt(FRIEND_COUNT, 2);
    if (known >= count)
        return;
    preferences.SetInt(FRIEND_COUNT, count);
    for (int added = known; added < count; ++added)
        Track().TrackEvent("InviteLinkShareCompleted");
    Track().SetUserProperty(FRIEND_COUNT, ToText(count));
}

void FriendsContext::UpdateCounts()
{
    int available = 0;
    for (const FriendEntryContext* row : Friends)
        available += row->CanInvest && !row->IsInvite ? 1 : 0;
    AvailableRewardCount = available;
    for (FriendEntryContext* row : Friends) {
        // With 20 rows the comparison is 19 < 20 and the slot can be used; with 21 rows it is 20 <
        // 20 and it cannot.
        if (row->Data.Name.endsWith(u"INVITE"))
            row->IsUsable = Friends.Count() - 1 < MAX_ROWS_FOR_INVITE;
    }
    InvestWithGemsPrice = PremiumManager::GetProductPrice(FriendBoard::INVEST_PRODUCT);
    FriendCount = Friends.Count() - 1;
}

// Invites

void FriendsContext::UpdateInvites()
{
    const QString invites = Preferences::Instance->HasKey(OUTSTANDING_INVITES)
        ? Preferences::Instance->GetString(OUTSTANDING_INVITES)
        : QString();
    // A null id means that no answer is awaited, which limits this to one invite at a time. For
    // guests, or while another tab is open, the stored invites simply stay where they are.
    if (!PlatformManager::Instance->IsGuest() && currentlyProcessedInvite.isNull() && !invites.isEmpty()
        && Ingame::Instance->ActiveGameTab.value() == Ingame::DYNASTY_TAB)
        ProcessInvites(invites);
}

void FriendsContext::ProcessInvites(const QString& invites)
{
    const auto friends = MetaManager::Instance->GetFriends();
    const std::vector<KynGame>* ownSaves = OwnHubSaves();
    QStringList kept;
    // Drops what needs no request: the player's own id, the other own saves and those who are
    // friends already. Of A;B;C, with A the player and B a friend, only C is kept.
    for (const QString& invite : invites.split(u';')) {
        const bool isOwnSave =
            ownSaves && std::ranges::any_of(*ownSaves, [&](const KynGame& save) { return save.id == invite; });
        const bool isFriend = friends && friends->Contains(MetaManager::FriendToFriendsId(invite));
        if (invite != OwnId() && !isOwnSave && !isFriend)
            kept << invite;
    }
    if (kept.isEmpty()) {
        Preferences::Instance->DeleteKey(OUTSTANDING_INVITES);
        Log::Info(u"No more invites found!"_s);
        return;
    }

    const QString remaining = kept.join(u';');
    // Set before the request is sent, so that even an immediate answer could clear it. The invite
    // also stays in the stored list until it is answered, so one interrupted by the end of the
    // program is tried again later.
    currentlyProcessedInvite = kept.first();
    Preferences::Instance->SetString(OUTSTANDING_INVITES, remaining);
    Meta().SetTransactionInProgress(true);
    const QString invite = currentlyProcessedInvite;
    MetaManager::Instance->ManageFriend(u"Add"_s, invite, {},
                                        Guarded([this, invite](bool success) { OnInviteAnswered(invite, success); }));
    Log::Info(u"Processing invite "_s + invite + u", remaining: "_s + remaining);
}

void FriendsContext::OnInviteAnswered(const QString& invite, bool success)
{
    Log::Info(Format(u"Invite of {0} processed: {1}", invite, success ? u"True"_s : u"False"_s));
    const auto friends = MetaManager::Instance->GetFriends();
    const FriendData* befriended = friends ? friends->Find(MetaManager::FriendToFriendsId(invite)) : nullptr;
    // Success alone is not enough, as the message needs the name from the new entry. The invite is
    // not taken out of the stored list here: the next ProcessInvites finds it among the friends
    // and drops it.
    if (success && befriended) {
        Meta().ShowTransactionMessage(u"InviteSuccessMessage"_s, befriended->Name);
        Track().TrackEvent("InviteSuccess");
    } else {
        MetaManager::Instance->RemoveError();
        // Only that very invite goes: an id may be part of another.
        QStringList left = Preferences::Instance->GetString(OUTSTANDING_INVITES).split(u';', Qt::SkipEmptyParts);
        // Repeats go as well: 12;123;12 without 12 leaves 123.
        left.removeAll(invite);
        if (left.isEmpty())
            Preferences::Instance->DeleteKey(OUTSTANDING_INVITES);
        else
            Preferences::Instance->SetString(OUTSTANDING_INVITES, left.join(u';'));
        Meta().ShowTransactionMessage(u"InviteFailedMessage"_s);
        Track().TrackEvent("InviteFailed");
    }
    // This has to be a null string, since UpdateInvites tests isNull before it starts the next
    // invite.
    currentlyProcessedInvite = QString();
}

// Rank, portrait and video

void FriendsContext::UpdateRank()
{
    const double score = Meta().DynastyScore;
    if (score == lastScore)
        return;
    lastScore = score;
    Options& options = *Ingame::Instance->Options;
    // Counting the thresholds reached gives the rank: a score of 600 passes 100 and 500, so the
    // rank is 2.
    int rank = static_cast<int>(std::ranges::count_if(RANK_SCORES, [&](double needed) { return score >= needed; }));
    // The stored rank is only ever raised here, so a falling score keeps the rank and reports
    // nothing. A jump over several ranks sends one event, for the highest.
    if (options.DynastyRank() < rank) {
        options.SetDynastyRank(rank);
        Track().SetUserProperty(u"DynastyRank"_s, ToText(rank));
        Track().TrackEvent(u"DynastyRank"_s + ToText(rank));
    } else {
        rank = options.DynastyRank();
    }
    DynastyRankNumber = rank;
    DynastyRank = BlueprintsContext::ToRomanNumber(rank + 1);
    // The entry at the index of the rank is the score of the rank above, so the top rank must not
    // read it. At rank 2 and a score of 600 the goal is 1200 and the share 0.5.
    const bool hasNextRank = rank < static_cast<int>(RANK_SCORES.size());
    ScoreToNextRank = hasNextRank ? RANK_SCORES[rank] : 0;
    ScoreToNextRankPercent = hasNextRank ? static_cast<float>(score / ScoreToNextRank) : 0;
}

void FriendsContext::UpdatePortrait()
{
    Options& options = *Ingame::Instance->Options;
    int portrait = options.Portrait();
    // A negative number means that the options hold no portrait yet.
    if (portrait < 0) {
        // Drawn on the first frame, so that the dynasty never shows a stand-in face, but kept in the options only
        // once the dynasty is shown: changed options travel with the next save, whose answer would replace the
        // meta data while a blueprint upgrade of the first minutes is still waiting to be sent.
        // The last portrait is never drawn, but may be chosen.
        if (drawnPortrait < 0)
            drawnPortrait = Engine::Instance->Random.Range(1, NUM_PORTRAITS);
        portrait = drawnPortrait;
        if (Ingame::Instance->ActiveGameTab.value() == Ingame::DYNASTY_TAB)
            options.SetPortrait(portrait);
    }
    // oldPortrait starts at -1, so the first portrait sets the sprite; later only a changed number
    // does.
    if (std::exchange(oldPortrait, portrait) != portrait)
        Portrait = PortraitContext::SpriteOf(portrait);
}

void FriendsContext::UpdateVideo()
{
    // The placement has to match FriendVideoReward::PLACEMENT, as this decides whether that video
    // is offered. After a failed video none counts as available.
    const bool available =
        PlatformManager::Instance->IsAdAvailableForPlacement(u"InvestInFriend"_s) && !ShowAdButton::LastVideoFailed;
    if (available != VideoAvailable.value())
        VideoAvailable = available;
}

// The board

const QString& FriendsContext::EventToken()
{
    const std::shared_ptr<MetaData> meta = MetaManager::Instance->CurrentMetaData();
    // The pointer in this key is only compared, never followed, so it may outlast the meta data it
    // came from.
    const TokenLookup now{MetaManager::Instance->MetaVersion, meta.get(), meta ? meta->ExpiredPacks : 0};
    // An empty optional differs from every key, so the first call looks the icon up. Update asks
    // in each frame without a roll, and an unchanged key is answered from the stored icon.
    if (std::exchange(tokenLookup, now) != now)
        eventToken = EventTokenIcon();
    return eventToken;
}

void FriendsContext::initRewards()
{
    const QString icon = EventToken();
    const auto packs = MetaManager::Instance->GetCurrentBoosterPacks();
    // A board with the same icon is left alone, so RebuildList can call this each time. Without
    // packs an old board stays too, and activeEventToken is not touched, so a later call still
    // notices the new icon.
    if (!packs || packs->IsEmpty() || (!FriendRewards.IsEmpty() && icon == activeEventToken))
        return;
    activeEventToken = icon;
    FriendRewards.Clear();
    const QStringList items = PremiumManager::GetProductItems(FriendBoard::BOARD_PRODUCT);
    for (int index = 0; index < items.size(); ++index) {
        // The position in the product's item list determines the cell's place and reward type. The
        // timers come from the constructor and are shared by type, so a new board carries on with
        // the cool-downs that are running.
        const FriendBoard::Cell cell = FriendBoard::Cell::AtIndex(index);
        FriendRewards.Emplace(*this, items[index], *RewardTimer[cell.TypeIndex()]);
    }
}

// A null row clears the selection and leaves the marks on the board as they are.
void FriendsContext::SelectFriend(FriendEntryContext* row)
{
    NameEditMode = false;
    SelectedFriend = row;
    if (!row)
        return;
    const int level = row->Level;
    // Level 2 at rank 1 gives x = 2 * 49 = 98 and y = (6 - 1) * 44 = 220.
    RewardsPos =
        QVector3D(static_cast<float>(level * REWARD_X), static_cast<float>((6 - DynastyRankNumber) * REWARD_Y), 0);
    for (int index = 0; index < FriendRewards.Count(); ++index) {
        FriendRewardContext& cell = *FriendRewards[index];
        const FriendBoard::Cell place = FriendBoard::Cell::AtIndex(index);
        // The level is the first column and the rank the first tier. With a side of 3, level 2 and
        // rank 1 take columns 2 to 4 and tiers 1 to 3. RewardAnimContext derives its cells from
        // the same two numbers, so both must keep to one window.
        const bool isInWindow = place.Column >= level && place.Column < level + FriendBoard::WINDOW_SIDE
            && place.Tier >= DynastyRankNumber && place.Tier < DynastyRankNumber + FriendBoard::WINDOW_SIDE;
        cell.IsInWindow = isInWindow;
        cell.IconColor = isInWindow ? QColor(Qt::white) : GREY;
        cell.TextColor = isInWindow ? TEXT_ON : GREY;
        cell.BackgroundColor = QColor(Qt::black);
        cell.ShowTooltip = false;
    }
}

// The caller has to make sure that a game is loaded and that a favour is left. The bound count is
// set here too, so it is right before the next Update.
void FriendsContext::UseFriendToken()
{
    GameModel& core = *Ingame::Instance->CoreModel;
    core.Score.Favors -= 1;
    FriendTokens = core.Score.Favors;
    Track().TrackEvent("FavorTokenUsed");
}

void FriendsContext::ReturnFriendToken()
{
    // A refusal may arrive when no game is loaded, and then there is no score to add to.
    if (!Ingame::Instance->CoreModel)
        return;
    GameModel& core = *Ingame::Instance->CoreModel;
    core.Score.Favors += 1;
    FriendTokens = core.Score.Favors;
}

// Commands

void FriendsContext::PreviewPortrait(PortraitContext* cell)
{
    // Clearing all cells first keeps the highlight on one portrait at most.
    for (PortraitContext* other : Portraits)
        other->Highlight = false;
    cell->Highlight = true;
    PreviewedPortrait = cell;
}

void FriendsContext::OnSelectPortrait()
{
    if (PortraitContext* cell = PreviewedPortrait; cell && cell->PortraitIndex > 0) {
        Ingame::Instance->Options->SetPortrait(cell->PortraitIndex);
        // With the number and the sprite both set here, the new face shows at once and
        // UpdatePortrait sees no change in the next frame.
        oldPortrait = cell->PortraitIndex;
        Portrait = cell->Portrait.value();
        MetaManager::Instance->SaveOptions();
    }
    // Choosing ends like discarding: the preview is cleared and the popups close.
    OnDiscardPortrait();
}

void FriendsContext::OnDiscardPortrait()
{
    if (PortraitContext* cell = PreviewedPortrait) {
        cell->Highlight = false;
        PreviewedPortrait = nullptr;
    }
    Meta().OnCloseAllPopups();
}

void FriendsContext::OnEditDynasty() { Meta().ChangeDynastyPopup = true; }

void FriendsContext::OnEditName()
{
    NameEditMode = true;
    EditedName = QString();
}

void FriendsContext::OnConfirmName()
{
    Log::Info(u"New name: "_s + EditedName.value());
    FriendEntryContext* selected = SelectedFriend;
    const QString name = EditedName;
    // An empty or unchanged name only ends the editing and costs no request.
    if (!selected || name.isEmpty() || name == selected->Name.value()) {
        NameEditMode = false;
        return;
    }
    Meta().SetTransactionInProgress(true);
    MetaManager::Instance->ManageFriend(u"Edit"_s, selected->FriendsId(), name,
                                        Guarded([this](bool success) { OnChangeAnswered(success); }));
    Track().TrackEvent("FriendNameChanged");
}

// Only asks for confirmation; the request is sent by OnDeleteFriendConfirm.
void FriendsContext::OnDeleteFriend()
{
    if (SelectedFriend)
        Meta().DeleteFriendPopup = true;
}

void FriendsContext::OnDeleteFriendConfirm()
{
    FriendEntryContext* selected = SelectedFriend;
    if (!selected)
        return;
    Meta().SetTransactionInProgress(true);
    MetaManager::Instance->ManageFriend(u"Delete"_s, selected->FriendsId(), {},
                                        Guarded([this](bool success) { OnChangeAnswered(success); }));
    Meta().OnCloseAllPopups();
    NameEditMode = false;
    // The details close without waiting for the answer, while the row stays in the list until a
    // rebuild.
    SelectedFriend = nullptr;
    Track().TrackEvent("FriendDeleted");
}

// Shared by renaming and deleting. Edit mode ends on failure too, so a refused name is not left
// open for editing.
void FriendsContext::OnChangeAnswered(bool success)
{
    NameEditMode = false;
    Meta().DefaultMetaRequestCallback(success);
}

void FriendsContext::CloseFriendDetails()
{
    NameEditMode = false;
    SelectedFriend = nullptr;
}

void FriendsContext::onJoinDiscord()
{
    Engine::Instance->OpenURL(GameSettings::Instance->DiscordInviteLink);
    Track().TrackEvent("JoinedDiscordOverDynasty");
}

} // namespace wrenfall

#include "moc_FriendsContext.cpp"
