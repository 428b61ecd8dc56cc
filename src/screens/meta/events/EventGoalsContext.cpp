/*
 * Keeps three medal rewards in step with two sources: the event passed in and the text of
 * unclaimed medals in the core model's score. `UpdateRewardsReadyToClaim` stores the event and
 * derives the token, the name and the unlocked goals from that text; opening the details runs it
 * again with the stored event, after the VIP state and prices are refreshed. A claim goes to the
 * `MetaManager`, and only a successful answer clears the text and the flags.
 */
#include "screens/meta/events/EventGoalsContext.h"

#include "engine/Log.h"
#include "meta/MetaManager.h"
#include "model/GameModel.h"
#include "model/economy/EventOffers.h"
#include "screens/meta/MetaContext.h"
#include "screens/meta/events/EventRewardsContext.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/PopupContext.h"
#include "shell/Ingame.h"
#include "shop/PremiumManager.h"

namespace wrenfall {
namespace {

// Null while there is no shell or it holds no core model, so both callers check the result.
GameModel* CoreModel() { return Ingame::Instance ? Ingame::Instance->CoreModel.get() : nullptr; }

/// The name under which the event counts its medals.
QString MedalNameOf(const EventData& event)
{
    const QString& name = event.Rules().MedalsName;
    return name.isEmpty() ? event.Name : name;
}

/// The trophy room's name of the event that counts medals under that name, or none.
QString DescriptionOfEventWithMedals(const GameModel& core, const QString& medalName)
{
    // A prefix is enough here, since the medal name may continue after the event's name. The first
    // match in list order wins.
    for (const DrelEvent& event : core.Score.Achievements.ActiveEvents) {
        if (!medalName.isEmpty() && medalName.startsWith(event.Name))
            return event.Description;
    }
    return {};
}

} // namespace

EventGoalsContext::EventGoalsContext()
{
    // The number becomes the reward's `Medal`, which picks its products and icon colour and is the
    // threshold compared with the medals won.
    GoldReward.Emplace(3);
    SilverReward.Emplace(2);
    BronzeReward.Emplace(1);
}

std::array<EventRewardsContext*, 3> EventGoalsContext::Rewards() const
{
    return {BronzeReward.Get(), SilverReward.Get(), GoldReward.Get()};
}

bool EventGoalsContext::IsVIP() { return PremiumManager::GetVIPRank() >= VIP_RANK; }

void EventGoalsContext::OnOpenDetails()
{
    ShowHelpText = false;
    const bool vip = IsVIP();
    for (EventRewardsContext* reward : Rewards())
        reward->IsVIP = vip;
    UnlockedVIP = vip;
    UpdateRewardsFromPrices();
    // The argument is a copy of the pointer, so moving it back into the same member keeps the
    // event.
    UpdateRewardsReadyToClaim(activeEvent);
    Ingame::Instance->ActiveView().PopupContext->OnOpenGoalDetails();
}

void EventGoalsContext::UpdateRewardsFromPrices()
{
    for (EventRewardsContext* reward : Rewards())
        reward->UpdateFromPrices();
}

void EventGoalsContext::UpdateRewardToken(const QString& token)
{
    for (EventRewardsContext* reward : Rewards())
        reward->UpdateToken(token);
}

void EventGoalsContext::UpdateRewardsReadyToClaim(std::shared_ptr<const EventData> event)
{
    activeEvent = std::move(event);
    const GameModel* core = CoreModel();
    const QString waiting = core ? core->Score.UnclaimedEventReward : QString();
    if (waiting.isEmpty()) {
        RewardReadyToClaim = false;
        UpdateRewardToken(activeEvent ? activeEvent->Rules().TokenName : QString());
        EventName = activeEvent ? activeEvent->Name : QString();
        return;
    }

    // The medals of the event that runs wait for its end. The name is compared whole: "Harvest1" is not "Harvest12".
    const QString waitingName = waiting.section(u'|', 0, 0);
    RewardReadyToClaim = !activeEvent || waitingName != MedalNameOf(*activeEvent);

    // Text that does not parse falls back to default medals, while the claim flag set above
    // stands.
    const UnclaimedMedals medals = UnclaimedMedals::Parse(waiting).value_or(UnclaimedMedals{});
    UpdateRewardToken(medals.TokenName);
    // A token whose pack has gone cannot be shown as a reward any more.
    if (const auto packs = MetaManager::Instance->GetCurrentBoosterPacks();
        packs && !packs->Contains(medals.TokenName)) {
        // Has to follow `UpdateRewardToken`, which would write the icon again. Without a pack list
        // the icon stays.
        for (EventRewardsContext* reward : Rewards())
            reward->TokenIcon = QString();
    }
    EventName = DescriptionOfEventWithMedals(*core, medals.MedalsName);
    // Lower medals are included: a value of 2 unlocks bronze (1) and silver (2), but not gold (3).
    for (EventRewardsContext* reward : Rewards())
        reward->GoalUnlocked = medals.Medals >= reward->Medal;
}

void EventGoalsContext::OnClaimReward()
{
    Log::Info(u"OnClaimReward"_s);
    Ingame::Instance->MetaContext->SetTransactionInProgress(true);
    // Asked again now: the rank may have changed since the popup opened.
    MetaManager::Instance->ClaimEventReward(IsVIP(), Guarded([this](bool success) { OnClaimRewardAnswer(success); }));
}

// A failed claim leaves the waiting text and the unlocked goals as they were, yet closes the
// popups too.
void EventGoalsContext::OnClaimRewardAnswer(bool success)
{
    Ingame& ingame = *Ingame::Instance;
    ingame.MetaContext->DefaultMetaRequestCallback(success);
    if (success) {
        if (GameModel* core = CoreModel())
            core->Score.UnclaimedEventReward = QString();
        RewardReadyToClaim = false;
        for (EventRewardsContext* reward : Rewards())
            reward->GoalUnlocked = false;
    }
    Log::Info(u"OnClaimRewardAnswer "_s + (success ? u"True"_s : u"False"_s));
    ingame.ActiveView().PopupContext->OnCloseAllPopups();
}

} // namespace wrenfall

#include "moc_EventGoalsContext.cpp"
