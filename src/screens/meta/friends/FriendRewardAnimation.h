#pragma once

#include "engine/Event.h"
#include "engine/binding/Context.h"
#include "engine/time/Sequence.h"

#include <QColor>

#include <array>

Q_MOC_INCLUDE("screens/meta/friends/RewardAnimContext.h")

namespace wrenfall {

class RewardAnimContext;

/// Plays a roll on a friend's window: the cells fly out of the board and grow, a highlight runs over the free ones like
/// a wheel, slows once the server has accepted the investment and stops on the rolled cell, and a copy of that cell
/// flies to the middle before the result is shown. With animations off in the options only the end is
/// shown.
///
/// The layout places its nine cells, by local slot, and binds their looks to the values below.
class FriendRewardAnimation : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(wrenfall::RewardAnimContext* context READ Roll WRITE SetRoll)
    /// Seconds of the fly-out.
    Q_PROPERTY(float startSequence MEMBER StartSequence)
    /// Seconds between two steps of the highlight while the server has not answered.
    Q_PROPERTY(float startBlinkSpeed MEMBER StartBlinkSpeed)
    /// The interval that the highlight slows towards, and its fade once it stands.
    Q_PROPERTY(float endBlinkSpeed MEMBER EndBlinkSpeed)
    /// Steps of the slowing phase before the highlight may stop.
    Q_PROPERTY(int blinksInEndPhase MEMBER BlinksInEndPhase)

    BOUND(bool, ShowRewards, false)
    /// 0 on the board, 1 in the middle.
    BOUND(double, FlyOut, 0)
    BOUND(double, RewardsScale, 1)
    /// -1 for none.
    BOUND(int, HighlightedSlot, -1)
    BOUND(QColor, HighlightColor, Qt::black)
    /// Marked green once the wheel has stopped; -1 before.
    BOUND(int, WinnerSlot, -1)
    /// The copy of the winning cell flies, and the cell itself shows empty.
    BOUND(bool, ShowImage, false)
    /// 0 on the winning cell, 1 in the middle.
    BOUND(double, ImageFlight, 0)
    BOUND(double, ImageScale, 1)
    BOUND(bool, ShowResult, false)

public:
    /// The slots in their cyclic order, twice, so that a search that starts after any slot finds the next one.
    static constexpr std::array<int, 18> REWARD_SEQUENCE = {0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 1, 2, 3, 4, 5, 6, 7, 8};

    FriendRewardAnimation();
    ~FriendRewardAnimation() override;

    float StartSequence = 1;
    float StartBlinkSpeed = 0.25f;
    float EndBlinkSpeed = 1;
    int BlinksInEndPhase = 3;

    RewardAnimContext* Roll() const;
    void SetRoll(RewardAnimContext* roll);

    void Update(float elapsed);
    Q_INVOKABLE void OnResultClicked();

private:
    void StartRoll();
    void ShowEndAtOnce();
    void HighlightStep();
    int NextFreeSlot() const;
    bool IsFree(int slot) const;
    void StartEndSequence(int winner);
    void ClearSequence() { sequence.Complete(Sequence::Callbacks::Skip); }

    QPointer<RewardAnimContext> roll;
    QPointer<RewardAnimContext> currentContext;
    /// Seconds between highlight steps; 0 while the highlight stands.
    float randomlyBlinkItems = 0;
    float timeToNextBlinkChange = 0;
    int currentItem = -1;
    /// -1 while the server has not answered, then the steps left in the slowing phase.
    int remainingBlinks = -1;
    bool rewardVisualized = false;
    bool endShown = false;
    Sequence sequence;
    Subscription frames;
};

} // namespace wrenfall
