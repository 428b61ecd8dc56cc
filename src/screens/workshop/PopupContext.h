#pragma once

#include "ui/popups/BlockingFlag.h"

namespace wrenfall {

class GameModel;
class GameViewContext;

/// Which popups of one workshop are open. The offline summary and the level-up screen also open by themselves.
class PopupContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND(bool, BlockGameInput, false)
    wrenfall::BlockingPopups BlockingPopups{BlockGameInput};
    BOUND(bool, Worldmap, false)
    /// The level-up screen came up by itself, the first time that a level-up became possible, and not from a tap.
    BOUND(bool, LevelUpOpenedByItself, false)
    /// The level-up screen.
    BOUND_BLOCKING(MoveAlongPopup)
    BOUND_BLOCKING(AchievementsPopup)
    BOUND_BLOCKING(TrophiesPopup)
    BOUND_BLOCKING(GoalsPopup)
    BOUND_BLOCKING(SpeedBoostPopup)
    BOUND_BLOCKING(ShowOfflineSummary)

public:
    PopupContext(GameModel& model, GameViewContext& view);

    void Update(float elapsed);

    Q_INVOKABLE void OpenOfflineSummary() { ShowOfflineSummary = true; }
    Q_INVOKABLE void OnLevelup(bool wasAutoOpen = false);
    Q_INVOKABLE void OnCloseNextLevelReachedPopup() { MoveAlongPopup = false; }
    /// The level-up screen's "Not now": back to the board, and so without the map where that only came up behind it.
    Q_INVOKABLE void OnPutOffLevelUp();
    /// A level of the world map opens the level-up screen: by a tap, over a map that is now the player's own, and
    /// without the question that a roll short of a level asked before the screen was closed.
    void OnLevelupFromMap();
    Q_INVOKABLE void OnVideoIconClicked() { SpeedBoostPopup = true; }
    Q_INVOKABLE void OnOpenAchievements();
    Q_INVOKABLE void OnCloseAchievements() { AchievementsPopup = false; }
    Q_INVOKABLE void OnOpenTrophies() { TrophiesPopup = true; }
    Q_INVOKABLE void OnCloseTrophies() { TrophiesPopup = false; }
    Q_INVOKABLE void OnOpenGoalDetails() { GoalsPopup = true; }
    Q_INVOKABLE void OnOpenBonusSelection();
    Q_INVOKABLE void OnPremiumClicked() { OnOpenBonusSelection(); }

    /// A level-up screen over the world map closes alone.
    Q_INVOKABLE void OnCloseAllPopups();
    /// True when the key closed something.
    bool HandleBackButton();

private:
    bool IsPlayed() const;
    bool IsLevelUpDue() const;
    bool IsRewardHeld() const;

    GameModel& model;
    GameViewContext& view;
    const bool worldmapEnabled;
    bool autoLevelUpShown = false;
    /// The world map is open only because the level-up screen brought it along.
    bool mapCameWithLevelUp = false;
    /// Seconds for which this board has been shown.
    float timeSinceStartOrReset = 0;
    /// The speed boost popup lists the shop's speed items, which rest while nothing shows them.
    QPropertyNotifier speedBoostOpens;
};

} // namespace wrenfall
