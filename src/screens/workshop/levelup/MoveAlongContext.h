#pragma once

#include "engine/binding/Collection.h"
#include "engine/binding/Context.h"

#include <map>

Q_MOC_INCLUDE("screens/workshop/levelup/RewardEntry.h")
Q_MOC_INCLUDE("screens/workshop/levelup/RerollReward.h")
Q_MOC_INCLUDE("screens/workshop/levelup/SkipResetReward.h")
Q_MOC_INCLUDE("screens/workshop/levelup/StartBoostReward.h")

namespace wrenfall {

class GameModel;
class IAPPopupContext;
class RerollReward;
class RewardEntry;
class Score;
class SkipResetReward;
class StartBoostReward;
struct RewardScale;

/// The level-up screen of one workshop: what a level-up brings, the reward that the server rolls on its scale, and the
/// four ways to level up. A guest levels up on the device, and has only the lore.
///
/// The reward scale runs from 0 to 60. The server rolls one of the 25 positions above the window's start, which the
/// player may place anywhere up to a limit that grows with the points of the level-up.
class MoveAlongContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    BOUND(int, MaxLevel, 119)
    BOUND(int, Level, -1)
    BOUND(int, Points, -1)
    BOUND(int, PointsOnReset, -1)
    BOUND(int, PointsFromMoney, -1)
    /// -1 in a workshop without missions.
    BOUND(int, PointsFromMissions, -1)
    BOUND(int, LoreOnReset, -1)
    BOUND(int, OrderOfMagnitude, -1)
    BOUND(int, LevelAfterReset, -1)
    /// The income factor of the level after the reset.
    BOUND(double, IncomeAfterReset, 0)
    BOUND(int, CraftingLoreConversionRate, 0)
    BOUND(int, RequiredExperience, 0)
    BOUND(bool, EnoughXP, false)
    /// Nothing has been rolled yet.
    BOUND(bool, ShowResetSummary, false)
    BOUND(bool, ShowRewardPanel, true)
    /// The ways to level up.
    BOUND(bool, ShowResetPanel, false)
    BOUND(bool, ShowHelpText, false)
    BOUND(bool, OfferResetBonus, false)
    BOUND(bool, OfferSkipReset, false)
    BOUND(bool, VideoAvailable, false)
    BOUND(QString, LastUnlockedProduct)
    BOUND(QString, MoneyLevelInfo, u""_s)
    BOUND(bool, FirstLevelAndNeedsMoreMoney, false)
    /// The level-up would bring neither points nor lore nor any reward of the frame, and would still start the
    /// workshop again.
    BOUND(bool, BringsNothing, false)
    /// The level-up would leave the workshop at its level: its points are banked toward the next one.
    BOUND(bool, BringsNoLevel, false)
    /// The points still missing, after this level-up's, for the next level; 0 when it brings one.
    BOUND(int, PointsToNextLevel, 0)
    /// A roll that brings no new level waits for the player to confirm it.
    BOUND(bool, ShowEmptyRollWarning, false)
    /// A phrase key.
    BOUND(QString, RewardHeaderText, u""_s)
    BOUND_CHILD(StartBoostReward, StartBoost)
    BOUND_CHILD(SkipResetReward, SkipReset)
    BOUND_CHILD(RerollReward, RerollReset)

    // The scale, in scale order.
    BOUND_LIST(RewardEntry, Rewards)
    /// The window's start, which the roll sends.
    BOUND(double, MinReward, 0)
    BOUND(double, MaxReward, 0)
    /// The start of the best window.
    BOUND(double, OptimalMinReward, 0)
    /// The farthest position that a window can reach.
    BOUND(double, CurrentMaxReward, 0)
    /// The window of the last roll.
    BOUND(double, OldMinReward, 0)
    BOUND(double, OldMaxReward, 25)
    /// Where the window's two handles are. Layouts write them while a handle is dragged.
    BOUND(double, UserMinReward, 0)
    BOUND(double, UserMaxReward, 0)
    BOUND(wrenfall::RewardEntry*, TargetReward, nullptr)
    /// The window was placed by hand or aimed at a reward.
    BOUND(bool, CustomTarget, false)
    /// The rolled position, or -1.
    BOUND(double, CurrentReward, 0)
    BOUND(QString, CurrentRewardText, u""_s)
    BOUND(QString, CurrentRewardIcon, u""_s)
    /// The entry that holds the rolled position, or none.
    BOUND(wrenfall::RewardEntry*, CurrentRewardEntry, nullptr)
    /// Rises with every answer to a roll, which starts the spin.
    BOUND(int, RewardCount, 0)
    /// The player's option: without it, the rolled reward shows at once.
    BOUND(bool, ShowAnimations, true)

public:
    static inline const QString BEST_TARGET = u"Best"_s;

    MoveAlongContext(GameModel& gameModel, IAPPopupContext& iapContext);
    ~MoveAlongContext() override;

    void Update(float elapsed);

    Q_INVOKABLE void ExecuteRollReward();
    /// The roll button: a level-up that brings no new level is rolled only once the player confirms it.
    Q_INVOKABLE void OnRollRequested();
    Q_INVOKABLE void OnConfirmEmptyRoll();
    Q_INVOKABLE void OnCancelEmptyRoll() { ShowEmptyRollWarning = false; }
    /// Reached only through the reroll offer.
    void ExecuteRerollReward();
    Q_INVOKABLE void OnTakeReward();
    Q_INVOKABLE void ExecuteLevelupWithoutBonus() { ExecuteLevelup(false, false, false); }
    Q_INVOKABLE void ExecuteLevelupWithoutReset() { ExecuteLevelup(true, false, false); }
    /// A guest levels up on the device instead.
    Q_INVOKABLE void ExecuteLevelup(bool skipReset, bool bonusVideo, bool bonusGems);
    Q_INVOKABLE void ExecuteResetAsGuest(bool restartBoost);
    Q_INVOKABLE void OnToggleHelpText() { ShowHelpText = !ShowHelpText; }

    // The window, in MoveAlongScale.cpp
    Q_INVOKABLE void SetBestAsTarget();
    /// After the left handle was let go at `UserMinReward`.
    Q_INVOKABLE void SetManualLeftTarget();
    /// After the right handle was let go at `UserMaxReward`.
    Q_INVOKABLE void SetManualRightTarget();
    /// Aims the window at `entry`: it ends at the segment's right end, or starts at the left end of the last one.
    void SetTarget(RewardEntry* entry, const QString& target, int left, int right);

    bool IsCoreGame() const { return isCoreGame; }
    /// The rolled position, or -1.
    int CurrentRewardIndex() const;

private:
    void FollowServerLevel(bool hasChanged);
    void FollowLevel();
    void FollowPoints(bool hasChanged);
    void FollowRewardIndex(bool levelChanged, bool& scaleChanged);
    void FollowProgress();
    void FollowInventory(bool inventoryChanged);
    void FollowOffers();
    void UpdateLoreOnReset();
    int MinRewardIndex() const;

    void AfterRollReward(bool success, bool isReroll);
    void ResetCompleteCallback(bool success);
    void ReportOutOfSync();

    // The scale, in MoveAlongScale.cpp
    std::shared_ptr<const RewardScale> RewardTable() const;
    int NextMinReward() const;
    void InitRewards();
    RewardEntry& AddRewardEntry(int leftPos, int rightPos, const QString& rewardType);
    void SetAmountForRewardEntry(RewardEntry& entry);
    int CalcGemRewardAmount() const;
    /// Every reward that the frame can land on is lore of no amount.
    bool FrameHoldsNothing() const;
    void UpdateRewardChances();
    void UpdateMinMaxReward();
    void UpdateCurrentReward();
    void UpdateColors();
    void StoreOldChances();

    GameModel& gameModel;
    Score& scoreModel;
    const bool isCoreGame;
    int currentInventoryVersion = -1;
    int metaVersion = -1;
    int pastRewardIndex = -1;
    bool lastResetWasSkip = false;
    bool lastResetWasGemBoost = false;

    /// The server's table that the scale was built from; empty without meta data.
    std::map<int, QString> shownTable;
    /// "Best", a reward type, or empty for a window placed by hand.
    QString rewardTarget = BEST_TARGET;
    float idealMinReward = -1;
    float idealMaxReward = -1;
    bool minMaxUpdateActive = false;
};

} // namespace wrenfall
