/*
 * Runs a player's friend list: it answers the requests of the friends' screen, pays out
 * investments from the reward board and lists the friends for the player's report. A request loads
 * the friendship as a copy seen from the player's side, changes the copy and stores it again,
 * while rewards and cool-downs go into the visit's player. Built-in friends are friendships of a
 * player with themselves, and the end of the id tells them apart.
 */
#include "backend/game/Friendships.h"

#include "backend/game/FriendshipStore.h"
#include "backend/game/PlayerReports.h"
#include "backend/game/PlayerStore.h"
#include "backend/game/Purse.h"
#include "backend/game/Registration.h"
#include "backend/hub/HubAccounts.h"
#include "engine/data/Json.h"
#include "model/economy/FriendBoard.h"
#include "model/economy/VipRanks.h"

namespace wrenfall::backend {
namespace {

using namespace FriendBoard;

/// A little under a day, so that a daily visit need not come later each time.
constexpr qint64 COOL_DOWN_MS = 20 * HOUR_MS;
/// The game counts a cool-down on its own clock.
constexpr qint64 COOL_DOWN_TOLERANCE_MS = 5 * SECOND_MS;
/// The best rewards take a real friend or the VIP one.
constexpr int MENTOR_MAX_LEVEL = 3;
constexpr int BUILT_IN_PORTRAIT = 53;

const QString VIP_SUFFIX = u"_VIP"_s;

struct FriendRequest {
    QString ActionType;
    /// For "Add", the inviter's user id.
    QString FriendsId;
    /// For "Edit", the new name.
    QString Reward;
    /// "device;name;portrait".
    QString UserData;

    JSON_FIELDS(REQUIRED_FIELD(ActionType), REQUIRED_FIELD(FriendsId), FIELD(Reward), FIELD(UserData))
};

// For the player `abc` and the suffix `_VIP` this gives `abc#abc_VIP`. IsVipFriend relies on the
// suffix staying at the very end.
QString BuiltInId(const QString& playerId, const QString& suffix) { return playerId + u'#' + playerId + suffix; }

bool IsVipFriend(const Friendship& friendship) { return friendship.Id.endsWith(VIP_SUFFIX); }

int LevelOf(const Friendship& friendship)
{
    // The cap applies on reading only: a mentor friendship that has grown to level 4 counts as 3,
    // and its stored days stay as they are.
    const bool isMentor = friendship.IsBuiltIn() && !IsVipFriend(friendship);
    return std::min(friendship.Level(), isMentor ? MENTOR_MAX_LEVEL : MAX_FRIENDSHIP_LEVEL);
}

// The rank is looked up each time. A VIP friend whose player lacks the rank stays in the list, but
// without a timer and closed to investments.
bool IsOpen(const Visit& visit, const Friendship& friendship)
{
    return !IsVipFriend(friendship) || VipRankOfPlayer(visit.Database, visit.Player.Id) >= VipRanks::VIP_FRIEND;
}

Friendship OwnFriendship(const Visit& visit, const QString& id)
{
    // Searching the player's own friendships, rather than the whole table, keeps a request from
    // touching a friendship between two others.
    const std::vector<Friendship> friendships = FriendshipsOf(visit.Database, visit.Player.Id);
    const auto found = std::ranges::find(friendships, id, &Friendship::Id);
    Require(found != friendships.end(), "The player has no such friend");
    return *found;
}

FriendData Shown(const Visit& visit, const Friendship& friendship)
{
    const int today = friendship.DayAt(visit.NowMs);
    const bool isOpen = IsOpen(visit, friendship);
    // Friendship days run from StartMs, not from midnight: on the third day `today` is 2 and the
    // timer ends at StartMs + 3 * DAY_MS. Rounding up shows a last 0.2 seconds as 1, so the timer
    // does not reach zero early.
    const auto secondsLeft =
        static_cast<qint64>(std::ceil(visit.SecondsUntil(friendship.StartMs + (today + 1) * DAY_MS)));
    FriendData shown{.FriendsId = friendship.Id,
                     .TimeToNextDay = isOpen ? secondsLeft : FriendData::NO_TIMER,
                     .CurrentDay = today + 1,
                     .Level = LevelOf(friendship),
                     .Portrait = BUILT_IN_PORTRAIT,
                     .RecentDays = friendship.RecentDays(today),
                     .CanInvest = isOpen && friendship.CanInvest(today)};

    if (friendship.IsBuiltIn()) {
        shown.Name = (IsVipFriend(friendship) ? FriendData::NPC_VIP : FriendData::NPC_MENTOR).toString();
    } else {
        // Name and portrait come from the friend's current record, so changes show at once.
        // value() needs that player to be stored, which Befriend checks before it makes a
        // friendship.
        const Player other = FindPlayer(visit.Database, friendship.Theirs.PlayerId).value();
        shown.OriginalName = other.Name;
        shown.Name = friendship.Mine.Nickname.isEmpty() ? other.Name : friendship.Mine.Nickname;
        shown.Portrait = other.Portrait;
    }
    return shown;
}

void GrantCell(const Visit& visit, const Cell& cell, int friendshipLevel)
{
    // The level may have risen since the game last heard of it, so a cell to the left of the window is fine.
    const QString item = ProductNamed(BOARD_PRODUCT).ItemList().value(cell.Index());
    Require(cell.Column < friendshipLevel + WINDOW_SIDE && !item.isEmpty(), "The reward is out of reach");

    Player& player = visit.Player;
    // Cool-downs belong to the player and the reward type, not to the friend: a type taken from
    // one friend's board is held back on the others too.
    qint64& coolDownEndMs = player.CoolDownEndsMs[REWARD_TYPES[cell.TypeIndex()]];
    // A request 4 seconds early still passes. The next cool-down then runs from the time of the
    // request, not from the end of the old one.
    Require(coolDownEndMs <= visit.NowMs + COOL_DOWN_TOLERANCE_MS, "The reward is cooling down");
    coolDownEndMs = visit.NowMs + COOL_DOWN_MS;

    // Text that is no plain reward names an item. Gems add up, whereas a bonus replaces the
    // earlier one of its type.
    const std::optional<PlainReward> plain = PlainReward::Parse(item);
    if (!plain)
        GrantItem(visit, item);
    else if (plain->Type == u"Gems")
        AddGems(player, plain->Amount);
    else
        player.Inventory.PersistentBonuses[u"Friend"_s + plain->Type] = plain->Amount;
}

/// A favour or a video buys a further roll, and looks on the wire like the day's own. Only that one counts for the
/// friendship, and the cool-downs limit the rest.
void Invest(const Visit& visit, Friendship friendship, const QString& rewardText)
{
    const std::optional<Investment> investment = Investment::Parse(rewardText);
    Require(investment.has_value(), "That names no reward", Status::Malformed);
    Require(IsOpen(visit, friendship), "The friend needs a VIP rank");

    // A roll that found every type cooling down brings nothing, so its gems are not taken.
    if (investment->Reward) {
        if (investment->WithGems)
            ChargeService(visit, INVEST_PRODUCT);
        GrantCell(visit, *investment->Reward, LevelOf(friendship));
    }
    // This comes after the reward, so the cell is measured against the level before today's
    // investment. A further roll on the same day leaves the friendship unchanged.
    if (const int today = friendship.DayAt(visit.NowMs); friendship.CanInvest(today)) {
        friendship.Invest(today);
        StoreFriendship(visit.Database, friendship);
    }
}

void GiveNickname(const Visit& visit, Friendship friendship, const QString& name)
{
    Require(!friendship.IsBuiltIn() && IsUsableName(name), "The friend cannot have that name");
    // The nickname sits on the giver's side alone, so the friend's own list does not show it.
    friendship.Mine.Nickname = name.left(MAX_NAME_LENGTH);
    StoreFriendship(visit.Database, friendship);
}

void End(const Visit& visit, const Friendship& friendship)
{
    Require(!friendship.IsBuiltIn(), "A built-in friend stays");
    // Both players share the one row, so this ends the friendship for the friend as well.
    DeleteFriendship(visit.Database, friendship.Id);
}

} // namespace

void AddBuiltInFriends(const Call& call, const QString& playerId)
{
    for (const QString& suffix : {u""_s, VIP_SUFFIX})
        StoreFriendship(call.Database, {BuiltInId(playerId, suffix), call.NowMs, {playerId}, {playerId}});
}

void Befriend(const Call& call, const QString& playerId, const QString& friendId)
{
    const QString id = FriendData::FriendsIdOf(playerId, friendId);
    // One new row gives both players a friend, so the limit is checked for each of them. Built-in
    // friends take up no room.
    const auto isFree = [&](const QString& someone) {
        const std::vector<Friendship> friendships = FriendshipsOf(call.Database, someone);
        return std::ranges::count(friendships, id, &Friendship::Id) == 0
            && std::ranges::count(friendships, false, &Friendship::IsBuiltIn) < MAX_REAL_FRIENDS;
    };
    if (friendId != playerId && FindPlayer(call.Database, friendId) && isFree(playerId) && isFree(friendId))
        StoreFriendship(call.Database, {id, call.NowMs, {playerId}, {friendId}});
}

Dictionary<FriendData> ReportFriends(const Visit& visit)
{
    const QString& playerId = visit.Player.Id;
    Dictionary<FriendData> friends;
    for (const Friendship& friendship : FriendshipsOf(visit.Database, playerId))
        friends[friendship.Id] = Shown(visit, friendship);

    // The invite entry is made up for each report and has no stored row, so OwnFriendship does not
    // find it.
    const QString inviteId = BuiltInId(playerId, u"_INVITE"_s);
    friends[inviteId] = {.FriendsId = inviteId,
                         .Name = FriendData::NPC_INVITE.toString(),
                         .TimeToNextDay = FriendData::NO_TIMER,
                         .CanInvest = true};
    return friends;
}

WebAnswer ManageFriends(const Visit& visit)
{
    const auto request = FromJson<FriendRequest>(visit.Request.JsonBody());
    // The name is all that lies between the first and the last semicolon, so it may contain some
    // itself: `d;a;b;7` gives the name `a;b` and the portrait 7. A portrait that is no number
    // becomes 0.
    Rename(visit.Player, request.UserData.section(u';', 1, -2));
    ChoosePortrait(visit.Player, request.UserData.section(u';', -1).toInt());

    // An invite that leads nowhere is no error: the game sees that the friend is missing, and says so.
    if (request.ActionType == u"Add")
        Befriend(visit, visit.Player.Id, request.FriendsId);
    else if (request.ActionType == u"Invest")
        Invest(visit, OwnFriendship(visit, request.FriendsId), request.Reward);
    else if (request.ActionType == u"Edit")
        GiveNickname(visit, OwnFriendship(visit, request.FriendsId), request.Reward);
    else if (request.ActionType == u"Delete")
        End(visit, OwnFriendship(visit, request.FriendsId));
    else
        Require(request.ActionType == u"Refresh", "There is no such action", Status::Malformed);
    return MetaAnswer(visit);
}

} // namespace wrenfall::backend
