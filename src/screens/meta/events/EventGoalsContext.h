#pragma once

#include "engine/binding/Context.h"

#include <array>
#include <memory>

Q_MOC_INCLUDE("screens/meta/events/EventRewardsContext.h")

namespace wrenfall {

struct EventData;
class EventRewardsContext;

/// The goals of the current event, what each medal earns, and the claim of the medals that an event left behind.
class EventGoalsContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The highest goal reached is marked green.
    BOUND(QString, GoldGoal)
    BOUND(QString, SilverGoal)
    BOUND(QString, BronzeGoal)
    BOUND_CHILD(EventRewardsContext, GoldReward)
    BOUND_CHILD(EventRewardsContext, SilverReward)
    BOUND_CHILD(EventRewardsContext, BronzeReward)
    /// Medals wait, and not those of the event that runs.
    BOUND(bool, RewardReadyToClaim, false)
    /// As of the last opening.
    BOUND(bool, UnlockedVIP, false)
    BOUND(bool, ShowHelpText, false)
    /// The event's rules, with markup.
    BOUND(QString, TooltipText)
    /// The event of the goals, or that of the medals that wait.
    BOUND(QString, EventName)

public:
    /// A VIP of this rank or higher gets the larger rewards.
    static constexpr int VIP_RANK = 3;

    EventGoalsContext();

    /// Reads again what waits to be claimed.
    void UpdateRewardsReadyToClaim(std::shared_ptr<const EventData> event);
    Q_INVOKABLE void OnOpenDetails();
    Q_INVOKABLE void OnToggleHelpText() { ShowHelpText = !ShowHelpText; }
    Q_INVOKABLE void OnClaimReward();

private:
    static bool IsVIP();
    void UpdateRewardsFromPrices();
    void UpdateRewardToken(const QString& token);
    void OnClaimRewardAnswer(bool success);
    /// Bronze, silver, gold.
    std::array<EventRewardsContext*, 3> Rewards() const;

    std::shared_ptr<const EventData> activeEvent;
};

} // namespace wrenfall
