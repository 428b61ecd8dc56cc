#pragma once

#include "engine/Event.h"
#include "engine/binding/Context.h"
#include "model/records/FriendData.h"

Q_MOC_INCLUDE("screens/meta/friends/FriendVideoReward.h")

namespace wrenfall {

class FriendsContext;
class FriendVideoReward;

/// One friend of the dynasty, who can be invested in once in each of the friendship's days. An investment rolls one
/// cell of the friend's window on the reward board, and the server grants it.
class FriendEntryContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    BOUND_CHILD(FriendVideoReward, VideoReward)
    BOUND(QString, Name)
    /// Before the player gave the friend another name.
    BOUND(QString, OriginalName)
    BOUND(int, CurrentDay, 0)
    BOUND_WITH_SETTER(int, Level, 0)
    /// Markup.
    BOUND(QString, LevelAsText)
    /// None while there is no next day to wait for.
    BOUND(QString, TimeRemaining)
    BOUND(QString, CantInvestText)
    /// The day's free investment is open.
    BOUND(bool, CanInvest, false)
    /// Some reward of the friend's window can be rolled: while every kind rests, a roll brings none.
    BOUND(bool, CanRollReward, true)
    /// A real player, whom the player may rename and leave.
    BOUND(bool, CanChangeName, false)
    BOUND(bool, HasEnoughFriendTokens, false)
    /// The expeditions that earn favours are within reach.
    BOUND(bool, MissionAvailable, false)
    BOUND(bool, IsVIPTeaser, false)
    BOUND(bool, IsInvite, false)
    BOUND(QString, Portrait)
    BOUND(bool, IsUsable, true)

public:
    /// How a roll was paid for, so that a refused one can be given back.
    enum class Payment { Free, Favor, Video, Gems };

    /// `aged`: the seconds that the data has already been on its way to the row.
    FriendEntryContext(FriendsContext& parent, FriendData data, float aged = 0);
    ~FriendEntryContext() override;

    FriendData Data;
    /// The seconds last shown; -1 before the first.
    float TimeRemainingNumber = -1;

    void Update(float elapsed);
    void SetLevel(int level);
    const QString& FriendsId() const { return Data.FriendsId; }

    Q_INVOKABLE void OpenInvestDetails();
    Q_INVOKABLE void OpenVIPFriend();
    /// The day's own investment.
    Q_INVOKABLE void OnCollectReward() { onCollectReward(false, Payment::Free); }
    /// Without a favour, leads to the expeditions that earn them.
    Q_INVOKABLE void OnUseFriendToken();
    Q_INVOKABLE void InvestWithGems();
    Q_INVOKABLE void CopyLinkToClipboard();
    Q_INVOKABLE void InviteFriends();

    /// A watched video pays for a roll.
    void OnVideoWatched() { onCollectReward(false, Payment::Video); }

private:
    void onCollectReward(bool useGems, Payment payment);
    /// A local slot, or -1 when no cell passes.
    int randomReward(const QString& filter) const;
    bool rewardPossible(int slot, const QString& filter) const;
    int localToGlobalIndex(int slot) const;
    bool HasRewardToRoll() const;
    static void onServerAnswerDone(FriendsContext* friends, bool success, Payment payment);
    QString ChooseCantInvestText() const;
    /// Its texts in the language of the moment.
    void WriteTexts();
    void AskForNewDay();
    static QString RewardFilter();

    FriendsContext& parent;
    Subscription languageChanges;
    /// Seconds since the data arrived: a row made anew from friends that a later answer kept counts on from there.
    float elapsedSinceUpdate = 0;
    bool refreshInProgress = false;
};

} // namespace wrenfall
