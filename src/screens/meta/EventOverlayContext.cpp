/*
 * Follows the active event of MetaManager through its phases and writes the texts, flags and goals
 * that the events tab binds to. Update does the work in a fixed order: new meta data replaces the
 * event and falls back to Hidden, StepPhases then moves forward by the event's timers, and the
 * countdown and medals follow. SetNewState is the one place that changes the phase, and so the
 * Show flags. Joining runs through a meta data refresh first, and its answer depends on the phase
 * that the refresh leads to.
 */
#include "screens/meta/EventOverlayContext.h"

#include "analytics/Tracking.h"
#include "config/Constants.h"
#include "config/Settings.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "loca/LocaHelper.h"
#include "loca/Localization.h"
#include "meta/MetaManager.h"
#include "model/GameModel.h"
#include "screens/meta/MetaContext.h"
#include "screens/meta/achievements/TrophiesContext.h"
#include "screens/meta/events/EventGoalsContext.h"
#include "screens/meta/events/EventRewardsContext.h"
#include "screens/meta/events/EventStartBundle.h"
#include "screens/workshop/GameViewContext.h"
#include "shell/Ingame.h"
#include "shop/PromotionManager.h"
#include "ui/text/Markup.h"

namespace wrenfall {
namespace {

/// The workshop's own colour in an event.
constexpr QColor EVENT_PRIMARY_COLOR(62, 39, 35);

// These two tell the promo strings of one event apart. The started, opened and joined reports
// build their strings from the same pair, so a changed text changes them all.
const QString ANNOUNCEMENT = u"announcement"_s;
const QString EVENT = u"event"_s;

// Needs a living Ingame with its MetaContext, so it is for calls made after both are built.
MetaContext& Meta() { return *Ingame::Instance->MetaContext; }

/// The phrase of the key, or the key itself.
QString PhraseOrKey(const QString& key) { return PhraseOr(key, key); }

QString Greenify(const QString& text) { return u"<color=green>"_s + text + u"</color>"_s; }

} // namespace

EventOverlayContext::EventOverlayContext(IAPPopupContext& iapContext)
{
    EventGoals.Emplace();
    BackgroundColor = EVENT_PRIMARY_COLOR;
    // Sets the flags and the texts for no event, since no event is known yet.
    SetNewState(EventState::Hidden);
    // The passes compare themselves with the free one, so it comes first.
    NoStartBundle.Emplace(*this, iapContext, u"EventPass1"_s);
    SmallStartBundle.Emplace(*this, iapContext, u"EventPass2"_s);
    LargeStartBundle.Emplace(*this, iapContext, u"EventPass3"_s);
    JoinOfferAttributes = {u"SpeedMultiplier"_s, u"VendorMultiplier"_s, u"OfflineMultiplier"_s, u"CombinedMultiplier"_s,
                           u"MaxLevel"_s,        u"TokenDropChance"_s,  u"CombinedTokenDrops"_s};
    // Comes after the goals and the three bundles are built, because a first look at the meta data
    // writes into all of them.
    Update(0);
    // The event tab may be on show under the options.
    languageChanges = Localization::LanguageChanged.Subscribe([this] { WriteTexts(); });
}

EventOverlayContext::~EventOverlayContext() = default;

QString EventOverlayContext::MedalName() const
{
    // An event without a medal name of its own counts its medals under the event's name.
    if (!activeEvent)
        return {};
    // The shown name, whenever the event is shown.
    const QString& name = activeEvent->Rules().MedalsName;
    return name.isEmpty() ? activeEvent->Name : name;
}

// The frame

void EventOverlayContext::Update(float)
{
    // The order matters: the event must be current before its timers are read, and the phase must
    // be settled before the remaining time is chosen by it.
    FollowRemoteConstants();
    FollowMetaData();
    // An event that is not even announced yet changes nothing on screen.
    if (!activeEvent || activeEvent->TimeToStartPreview > 0)
        return;
    FollowMedals();
    StepPhases();
    ShowRemainingTime();
    ShowMedalsWon();
    FinishJoin();
}

void EventOverlayContext::FollowRemoteConstants()
{
    // Tried again on each update until the constants are ready, then done once for the life of
    // this object.
    if (constsInitialized || !Constants::Instance->Ready)
        return;
    constsInitialized = true;
    UseAltVersion = true;
    UpdateBundleProducts();
}

void EventOverlayContext::UpdateBundleProducts()
{
    // Hands each bundle its own product name again, for when the constants arrive or the event
    // changes although the name did not.
    for (EventStartBundle* bundle : {NoStartBundle.Get(), SmallStartBundle.Get(), LargeStartBundle.Get()})
        bundle->UpdateProductName(bundle->ProductName);
}

void EventOverlayContext::FollowMetaData()
{
    const int version = MetaManager::Instance->MetaVersion;
    // The exchange stores the new version and returns the old one, so an unchanged version costs
    // one comparison and nothing below runs.
    if (std::exchange(metaVersion, version) == version)
        return;

    // A new record of the same event counts as another event: the phases below bring it back where it was.
    std::shared_ptr<EventData> event = MetaManager::Instance->GetActiveEvent();
    // Compares the pointers, not the contents.
    if (event != activeEvent) {
        activeEvent = std::move(event);
        // The new event is already stored, but Hidden still shows the texts for no event. Starting
        // from the lowest phase lets StepPhases walk the new event forward.
        SetNewState(EventState::Hidden);
        if (activeEvent) {
            const EventSettings& rules = activeEvent->Rules();
            AchievementsEnabled = rules.AchievementsEnabled;
            ResetsEnabled = rules.ResetsEnabled;
            MaxEventLevel = rules.LevelSoftCap;
            // Forgets the former event's count, so that its medals do not mark a goal of this one.
            currentMedalsCount = -1;
            SetEventGoals();
        }
        // Told to the layouts even when the name stays the same.
        AppName = QString();
        AppName = activeEvent ? activeEvent->Rules().AppName : QString();
        UpdateBundleProducts();
    }
    // Runs for the same event as well, because the version has moved.
    WriteTexts();
}

/// The texts written once for a phase, written again for a new record and for a change of language.
void EventOverlayContext::WriteTexts()
{
    SetEventGoals();
    SetRulesText();
    // Must come after SetRulesText, which has just written the description of an event that may
    // still be hidden. In the other phases EventName is left alone, since it is the event's own
    // name and not a phrase.
    if (state == EventState::Hidden || !activeEvent) {
        EventName = Phrase(u"NoEventScheduled"_s);
        EventDescription = Phrase(u"NoEventScheduledDescription"_s);
    }
    for (EventStartBundle* bundle : {NoStartBundle.Get(), SmallStartBundle.Get(), LargeStartBundle.Get()})
        bundle->RelistAttributes();
}

void EventOverlayContext::FollowMedals()
{
    const GameModel* core = Ingame::Instance->CoreModel.get();
    // Without a core workshop the count is -1, which keeps it apart from a workshop with no
    // medals.
    const int medals = core ? core->Score.Achievements.GetEventMedalsCount(MedalName()) : -1;
    if (std::exchange(currentMedalsCount, medals) != medals)
        SetEventGoals();
}

void EventOverlayContext::StepPhases()
{
    // Each step starts from where the one before left off, so a late arrival passes through the earlier phases.
    const EventData& event = *activeEvent;
    // The comparisons rely on the order Hidden, Preview, Running, Review. An event first seen with
    // TimeToStart at -50 and TimeToEnd at 200 goes from Hidden to Preview to Running in this one
    // call, and both starts are offered for tracking.
    if (event.TimeToStartPreview <= 0 && state <= EventState::Hidden)
        SetNewState(EventState::Preview);
    if (event.TimeToStart <= 0 && state <= EventState::Preview)
        SetNewState(EventState::Running);
    if (event.TimeToEnd > 0) {
        // The phase stays Running, but an event workshop that was built or dropped since must
        // switch between the join screen and the workshop. SetNewState does that by reading the
        // model again.
        if (Ingame::Instance->EventModel.get() != eventModel)
            SetNewState(EventState::Running);
    } else if (state <= EventState::Running) {
        // Reached when the end has passed. A workshop that still exists does not hold the event
        // back.
        SetNewState(EventState::Review);
    }
    if (event.TimeToEndReview <= 0 && state <= EventState::Review)
        SetNewState(EventState::Hidden);
}

void EventOverlayContext::ShowRemainingTime()
{
    double seconds = 0;
    if (state == EventState::Preview)
        seconds = activeEvent->TimeToStart;
    else if (state == EventState::Running)
        seconds = activeEvent->TimeToEnd;
    // Review has no countdown, so it shows zero, as does a timer that has just run out.
    RemainingTime = seconds > 0 ? LocaHelper::AsTimeString(seconds, true, false) : u"0s"_s;
}

void EventOverlayContext::ShowMedalsWon()
{
    const GameModel* core = Ingame::Instance->CoreModel.get();
    const QString medalName = MedalName();
    if (!core || medalName.isEmpty())
        return;
    const int won = core->Score.Achievements.GetEventMedalsCount(medalName);
    // MedalsWon starts at 0, so a workshop without medals causes no reload.
    if (MedalsWon.value() == won)
        return;
    MedalsWon = won;
    if (GameViewContext* view = Ingame::Instance->CoreGameViewContext)
        view->TrophiesContext->ReloadMedals();
}

void EventOverlayContext::FinishJoin()
{
    // The wait goes on over as many updates as it takes for the events tab to show.
    if (!isInTransactionForJoin || !Ingame::Instance->IsInEventTab())
        return;
    Log::Info(u"Join Done!"_s);
    isInTransactionForJoin = false;
    Meta().SetTransactionInProgress(false);
}

// Phases and texts

void EventOverlayContext::SetNewState(EventState newState)
{
    state = newState;
    ShowPreview = state == EventState::Preview;
    // Kept to be compared and tested for null, never to be followed, so a workshop that has gone
    // does no harm here.
    eventModel = Ingame::Instance ? Ingame::Instance->EventModel.get() : nullptr;
    const bool isRunning = state == EventState::Running;
    // Running splits in two by the workshop: without one the player may join, with one the event
    // is shown.
    ShowReady = isRunning && !eventModel;
    ShowEvent = isRunning && eventModel != nullptr;
    ShowReview = state == EventState::Review;
    ShowNoEvent = state == EventState::Hidden;

    if (state == EventState::Hidden || !activeEvent) {
        EventName = Phrase(u"NoEventScheduled"_s);
        EventDescription = Phrase(u"NoEventScheduledDescription"_s);
        EventGoals->TooltipText = QString();
        return;
    }
    EventName = activeEvent->Name;
    SetRulesText();
    // Runs on each entry to the phase, also when Running is set again for a new workshop;
    // TrackPromoStart drops the repeats.
    if (state == EventState::Preview)
        TrackPromoStart(ANNOUNCEMENT, lastTrackedAnnouncement);
    else if (state == EventState::Running)
        TrackPromoStart(EVENT, lastTrackedEvent);
}

void EventOverlayContext::TrackPromoStart(const QString& promoType, QString& lastTracked) const
{
    // The last string is passed by reference and replaced even by an empty one, which is itself
    // not reported.
    const QString promo = PromotionManager::CreatePromoStringFromEventData(activeEvent.get(), promoType);
    if (std::exchange(lastTracked, promo) != promo && !promo.isEmpty())
        PromotionManager::Instance->TrackPromoStartedEvent(promo);
}

void EventOverlayContext::SetRulesText()
{
    if (!activeEvent)
        return;
    const EventData& event = *activeEvent;
    const EventSettings& rules = event.Rules();
    // A phrase under the event's name wins, and the server's description stands in where there is
    // none.
    EventDescription = PhraseOr(event.Name + u" Description"_s, event.Description);

    // The server's names join markup.
    const QString token = Markup::Escape(PhraseOrKey(rules.TokenName));
    const QString first = Markup::Escape(PhraseOrKey(rules.RareBlueprint1));
    const QString second = Markup::Escape(PhraseOrKey(rules.RareBlueprint2));
    const QString orWord = Phrase(u"or"_s);
    // The word for "or" is the last argument in both formats: two blueprints read "A or B", and
    // three read "A, B or C".
    const QString blueprints = rules.RareBlueprint3.isEmpty()
        ? Format(u"{0} {2} {1}", first, second, orWord)
        : Format(u"{0}, {1} {3} {2}", first, second, Markup::Escape(PhraseOrKey(rules.RareBlueprint3)), orWord);
    // The description leads, then a blank line. The phrase is joined on before formatting, so its
    // placeholders draw on the same four arguments: name 0, description 1, token 2, blueprints 3.
    EventGoals->TooltipText =
        Format(u"{1}\n\n"_s + Phrase(u"EventGoalsFormat"_s), Markup::Escape(PhraseOrKey(event.Name)),
               Markup::Escape(EventDescription.value()), token, blueprints);
}

void EventOverlayContext::SetEventGoals()
{
    EventGoalsContext& goals = *EventGoals;
    // Without an event the goal texts stay as they were, and just the claimable rewards are reset.
    if (!activeEvent)
        return goals.UpdateRewardsReadyToClaim(nullptr);

    const EventSettings& rules = activeEvent->Rules();
    struct Goal {
        const QString& Key;
        int Medals;
        QProperty<QString>& Text;
        EventRewardsContext& Reward;
    };
    // Gold must come first, because the loop marks the first goal that is reached. The entries
    // hold references into the event's rules and the goals, so the list must not outlive this
    // call.
    const std::array<Goal, 3> fromTop{{
        {rules.GoldGoal, rules.GoldMedals, goals.GoldGoal, *goals.GoldReward},
        {rules.SilverGoal, rules.SilverMedals, goals.SilverGoal, *goals.SilverReward},
        {rules.BronzeGoal, rules.BronzeMedals, goals.BronzeGoal, *goals.BronzeReward},
    }};
    bool isMarked = false;
    for (const Goal& goal : fromTop) {
        const QString text = PhraseOr(goal.Key, {});
        goal.Reward.GoalProduct = text;
        // Only the highest medal reached is marked.
        const bool isReached = !isMarked && currentMedalsCount >= goal.Medals;
        isMarked = isMarked || isReached;
        goal.Text = isReached ? Greenify(text) : text;
    }
    goals.UpdateRewardsReadyToClaim(activeEvent);
}

// Joining

void EventOverlayContext::JoinEvent()
{
    // DoJoinEvent comes before the wait is lifted, so the workshop is built while the transaction
    // still shows.
    CanJoinEvent(Guarded([this](bool canJoin) {
        if (canJoin)
            DoJoinEvent();
        Tracking::Manager().TrackEvent("EventBundleNone");
        Meta().SetTransactionInProgress(false);
    }));
}

void EventOverlayContext::CanJoinEvent(JoinAnswer answer)
{
    MetaContext& meta = Meta();
    // Leaves before the transaction begins, so a caller that gets no answer has no wait to end.
    if (meta.HasNoInternetConnection(true) || meta.NeedsUpdateForEvent(true, false))
        return;
    // Stored before the refresh starts, so that an answer given at once finds it. The wait begun
    // below is left for the asker to end, as JoinEvent does.
    refreshCallback = std::move(answer);
    meta.SetTransactionInProgress(true);
    // During a refresh that runs already, the manager answers with that one's outcome.
    MetaManager::Instance->Refresh(Guarded([this](bool success) { OnRefreshDone(success); }));
}

void EventOverlayContext::OnRefreshDone(bool success)
{
    Meta().SetTransactionInProgress(true);
    // Brings the phase up to date with the refreshed data before it is read below. After a failure
    // the answer rests on the phase known before.
    if (success)
        Update(0);
    // Taken out of the member before the call, so the answer may ask a new question without losing
    // it, and a second outcome finds nothing to call.
    if (const JoinAnswer answer = std::exchange(refreshCallback, {}))
        answer(state == EventState::Running);
}

bool EventOverlayContext::DoJoinEvent()
{
    if (!Ingame::Instance->InitEventGame(false))
        return false;
    // Set only once the workshop exists; FinishJoin waits on it.
    isInTransactionForJoin = true;
    // Already Running as a rule, but set again so that the new workshop is noticed now and not at
    // the next update.
    SetNewState(EventState::Running);
    PromotionManager::Instance->TrackPromoConsumedOrEventJoinedEvent(
        PromotionManager::CreatePromoStringFromEventData(activeEvent.get(), EVENT));
    return true;
}

void EventOverlayContext::OnEventTabOpened()
{
    // Hidden and Review have nothing to open, so they are not tracked.
    const bool isRunning = state == EventState::Running;
    if (!isRunning && state != EventState::Preview)
        return;
    PromotionManager::Instance->TrackPromoOpenedEvent(
        PromotionManager::CreatePromoStringFromEventData(activeEvent.get(), isRunning ? EVENT : ANNOUNCEMENT));
    Tracking::Manager().TrackEvent(isRunning ? "EventTabOpenened" : "EventPreviewOpened");
}

void EventOverlayContext::OpenStorePage()
{
    const QString app = activeEvent ? activeEvent->Rules().AppBundleIdentifier : QString();
    if (app.isEmpty())
        return;
    // An identifier "a.b" gives the store page followed by "?id=a.b".
    const QString link = Format(u"{0}?id={1}", GameSettings::Instance->StorePage, app);
    Log::Info(u"Open URL "_s + link);
    Engine::Instance->OpenURL(link);
}

} // namespace wrenfall

#include "moc_EventOverlayContext.cpp"
