#pragma once

#include "model/surroundings/WorkshopOwner.h"
#include "model/surroundings/WorkshopScreens.h"

namespace wrenfall {

/// Leads a workshop to the in-game root and its view models, any of which may be missing while it loads.
class WorkshopScreenAdapter final : public WorkshopOwner, public WorkshopScreens {
public:
    wrenfall::Options* Options() override;
    GameModel* CoreModel() override;
    GameModel* EventModel() override;

    void OnMoneyArrived(const GameModel& model, double amount) override;
    void OnPresetLoaded() override;
    void CheckForNewResearchs() override;
    void OnTutorialStarted() override;
    void DisableCoreView() override;
    double TimeWarpIncomePerMinute() const override;
    std::vector<FriendOutlook> RefreshFriends() override;
};

} // namespace wrenfall
