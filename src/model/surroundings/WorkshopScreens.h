#pragma once

#include <QString>

#include <vector>

namespace wrenfall {

class GameModel;

/// One row of the friends screen.
struct FriendOutlook {
    QString Name;
    /// Seconds until the friendship's next day.
    float TimeRemainingNumber = 0;
    bool CanInvest = false;
    /// A real player, not one of the built-in friends.
    bool CanChangeName = false;
    bool IsVIPTeaser = false;
    /// The last of the friendship's recent days.
    int Today = 0;
};

/// The few things that a workshop tells or asks its screens. As it stands: it runs unseen.
class WorkshopScreens {
public:
    virtual ~WorkshopScreens() = default;

    /// The money display of that workshop is to change at once, without flying coins.
    virtual void OnMoneyArrived(const GameModel&, double /*amount*/) {}
    /// The factory views of the active workshop are to take their new positions, and its research list is to be
    /// built anew.
    virtual void OnPresetLoaded() {}
    /// The research list of the active workshop is to look for new entries.
    virtual void CheckForNewResearchs() {}
    /// The side menu is to show its tab "Products".
    virtual void OnTutorialStarted() {}
    /// The core workshop's screen is to drop its selection. Called in every step while the tutorial teaches dragging.
    virtual void DisableCoreView() {}

    /// As the core workshop's screen has worked it out.
    virtual double TimeWarpIncomePerMinute() const { return 0; }
    /// Refreshes the friends screen and returns its rows.
    virtual std::vector<FriendOutlook> RefreshFriends() { return {}; }
};

} // namespace wrenfall
