#pragma once

#include "config/RemoteSetting.h"
#include "engine/Event.h"
#include "engine/binding/Collection.h"
#include "engine/binding/Context.h"

#include <QColor>
#include <QVector3D>

#include <array>
#include <optional>

Q_MOC_INCLUDE("screens/meta/friends/FriendEntryContext.h")
Q_MOC_INCLUDE("screens/meta/friends/PortraitContext.h")
Q_MOC_INCLUDE("screens/meta/friends/RewardAnimContext.h")

namespace wrenfall {

class FriendEntryContext;
class FriendRewardContext;
class PortraitContext;
class RewardAnimContext;
class RewardTimerContext;
struct FriendData;
struct MetaData;
template <class T>
class Dictionary;

/// The dynasty and its friends: the rank, the list that the server keeps with the three built-in entries, the reward
/// board that investing rolls on, the portrait picker, and the invites that the player opened.
class FriendsContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    BOUND(QString, InviteLink)
    BOUND(QString, DynastyName)
    /// A Roman number, one above the rank.
    BOUND(QString, DynastyRank)
    /// 0 at the top rank.
    BOUND(double, ScoreToNextRank, 0)
    /// 1 once reached.
    BOUND(float, ScoreToNextRankPercent, 0)
    BOUND_LIST(FriendRewardContext, FriendRewards)
    BOUND_LIST(FriendEntryContext, Friends)
    /// One per reward type, in the order of `REWARD_TYPES`.
    BOUND_LIST(RewardTimerContext, RewardTimer)
    /// The reward types of `RewardTimer` that cool down now.
    BOUND(int, RestingRewardTypes, 0)
    /// How long the first of them still rests; empty while none does.
    BOUND(QString, FirstRestEndsIn)
    BOUND_LIST(PortraitContext, Portraits)
    BOUND(wrenfall::PortraitContext*, PreviewedPortrait, nullptr)
    BOUND(wrenfall::FriendEntryContext*, SelectedFriend, nullptr)
    /// Places the board so that the selected friend's window shows under the details.
    BOUND(QVector3D, RewardsPos)
    /// While it is set, nothing else of this screen changes.
    BOUND_CHILD(RewardAnimContext, CurrentRewardAnim)
    /// Rows that can be invested in now, the invite slot aside.
    BOUND(int, AvailableRewardCount, 0)
    /// -1 while the inventory does not know the price.
    BOUND(int, InvestWithGemsPrice, -1)
    BOUND(bool, HasGemsToInvest, false)
    BOUND(bool, VideoAvailable, false)
    BOUND(QString, Portrait)
    BOUND(bool, NameEditMode, false)
    BOUND(QString, EditedName)
    /// "Hide", or how the favours are shown.
    BOUND(QString, FriendTokensVariant)
    BOUND(int, FriendTokens, 0)
    /// Rows, less the invite slot.
    BOUND(int, FriendCount, 0)
    /// The pitch of the board's cells, for the layouts that draw the board and the roll.
    Q_PROPERTY(double RewardX READ RewardX CONSTANT)
    Q_PROPERTY(double RewardY READ RewardY CONSTANT)

public:
    static constexpr int NUM_PORTRAITS = 52;
    /// Layout units of one cell of the board, across and down.
    static constexpr double REWARD_X = 49.0;
    static constexpr double REWARD_Y = 44.0;
    static inline const QColor GREY = QColor::fromRgbF(0.4f, 0.4f, 0.4f);
    static inline const QColor TEXT_ON = QColor::fromRgbF(0, 1, 0);
    /// The dynasty score of ranks 1, 2 and 3.
    static constexpr std::array<double, 3> RANK_SCORES = {100, 500, 1200};
    /// A list with more rows than this has no room for another invite.
    static constexpr int MAX_ROWS_FOR_INVITE = 20;

    FriendsContext();
    ~FriendsContext() override;

    static double RewardX() { return REWARD_X; }
    static double RewardY() { return REWARD_Y; }

    void Update(float elapsed);
    void UpdateUsername();

    /// 0 to 3.
    int DynastyRankNumber = 0;

    /// Opens the details of that row.
    void SelectFriend(FriendEntryContext* row);
    void UseFriendToken();
    /// Gives back a favour that paid for an investment the server refused.
    void ReturnFriendToken();
    /// Built once per icon of the event token, and only once booster packs are known.
    void initRewards();

    Q_INVOKABLE void OnSelectPortrait();
    Q_INVOKABLE void OnDiscardPortrait();
    void PreviewPortrait(PortraitContext* cell);
    Q_INVOKABLE void OnEditDynasty();
    Q_INVOKABLE void OnEditName();
    Q_INVOKABLE void OnConfirmName();
    Q_INVOKABLE void OnDeleteFriend();
    Q_INVOKABLE void OnDeleteFriendConfirm();
    Q_INVOKABLE void CloseFriendDetails();
    Q_INVOKABLE void onJoinDiscord();

private:
    void RebuildList();
    /// The rows of the server's list, without the player's other saves.
    std::vector<Owned<FriendEntryContext>> StoredRows(const Dictionary<FriendData>* friends);
    /// The built-in entries that the server's list lacks.
    void AddLocalEntries(std::vector<Owned<FriendEntryContext>>& rows, const Dictionary<FriendData>* friends);
    /// Open details follow the rebuilt list.
    void KeepSelection(const std::vector<Owned<FriendEntryContext>>& rows);
    bool IsOwnOtherSave(const QString& friendsId) const;
    void DeleteOwnOtherSave(const QString& friendsId);
    void TrackFriendCount(int count);
    void UpdateCounts();

    void UpdateInvites();
    void ProcessInvites(const QString& invites);
    void OnInviteAnswered(const QString& invite, bool success);
    void UpdateRank();
    void UpdatePortrait();
    void UpdateVideo();
    void OnChangeAnswered(bool success);
    const QString& EventToken();

    /// What the event token's icon was looked up for: only new meta data or a pack that ran out can change it.
    struct TokenLookup {
        int MetaVersion;
        const MetaData* Meta;
        int ExpiredPacks;
        bool operator==(const TokenLookup&) const = default;
    };

    int metaVersion = -1;
    RemoteSetting<bool> useFriendRealElapsed{u"UseFriendRealElapsed"_s, true};
    std::optional<TokenLookup> tokenLookup;
    QString eventToken;
    /// The event token's icon that the board was built for; none until it is.
    QString activeEventToken;
    /// That which the list was last built for, so that a missing board does not rebuild the list in every frame.
    QString listEventToken;
    int premiumVersion = -1;
    QString currentlyProcessedInvite;
    bool isDeletingOwnSave = false;
    double lastScore = 0;
    int oldPortrait = -1;
    /// The portrait of a player who has none yet, shown before it is stored.
    int drawnPortrait = -1;
    /// Seconds of the network clock.
    double lastUpdate = 0;
    Subscription languageChanges;
};

} // namespace wrenfall
