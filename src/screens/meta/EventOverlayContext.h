#pragma once

#include "engine/Event.h"
#include "engine/binding/Context.h"
#include "model/records/EventData.h"

#include <QColor>
#include <QStringList>

#include <functional>
#include <memory>

Q_MOC_INCLUDE("screens/meta/events/EventGoalsContext.h")
Q_MOC_INCLUDE("screens/meta/events/EventStartBundle.h")

namespace wrenfall {

class EventGoalsContext;
class EventStartBundle;
class GameModel;
class IAPPopupContext;

/// The events tab while the player has no event workshop, and the event's banner, goals and rewards around it. It
/// follows the one event that the meta data announces through its phases, and joins it.
class EventOverlayContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The event's name, for the layouts to look up; in the Hidden phase the text that says there is none.
    BOUND(QString, EventName)
    BOUND(QString, EventDescription)
    /// Until the start in the preview, until the end while the event runs.
    BOUND(QString, RemainingTime)
    BOUND_CHILD(EventGoalsContext, EventGoals)
    BOUND_CHILD(EventStartBundle, NoStartBundle)
    BOUND_CHILD(EventStartBundle, SmallStartBundle)
    BOUND_CHILD(EventStartBundle, LargeStartBundle)
    BOUND(QColor, BackgroundColor)
    // One of the five holds at a time, except that Running shows either the join screen or the workshop.
    BOUND(bool, ShowPreview, false)
    /// The event runs, and the player plays it.
    BOUND(bool, ShowEvent, false)
    /// The event runs, and the player has not joined it.
    BOUND(bool, ShowReady, false)
    BOUND(bool, ShowNoEvent, false)
    BOUND(bool, ShowReview, false)
    BOUND(bool, AchievementsEnabled, false)
    BOUND(bool, ResetsEnabled, false)
    /// Set once the remote constants are known; the gem shop then leaves the event passes to this tab.
    BOUND(bool, UseAltVersion, false)
    /// Won by the core workshop in the current event.
    BOUND(int, MedalsWon, 0)
    BOUND(int, MaxEventLevel, 0)
    BOUND(QString, AppName)
    /// The phrase keys of the rows of the passes' comparison.
    BOUND(QStringList, JoinOfferAttributes)

public:
    using EventState = EventData::EventState;
    using JoinAnswer = std::function<void(bool canJoin)>;

    explicit EventOverlayContext(IAPPopupContext& iapContext);
    ~EventOverlayContext() override;

    void Update(float elapsed);
    /// Joins without a pass.
    Q_INVOKABLE void JoinEvent();
    /// The tab was opened while there is no event workshop.
    void OnEventTabOpened();
    /// The store page of the app that the event names.
    Q_INVOKABLE void OpenStorePage();

    /// Refreshes the meta data and answers whether the event runs. Without a connection, or with a build too old for
    /// the event, a message shows and there is no answer. A later question takes the place of an unanswered one.
    void CanJoinEvent(JoinAnswer answer);
    /// Builds the event workshop. False when the event needs a newer build.
    bool DoJoinEvent();

    EventState State() const { return state; }
    /// None while the meta data names no event.
    const EventData* ActiveEvent() const { return activeEvent.get(); }
    /// Medals are counted, tracked and claimed under it.
    QString MedalName() const;

private:
    void FollowRemoteConstants();
    void FollowMetaData();
    void FollowMedals();
    void StepPhases();
    void ShowRemainingTime();
    void ShowMedalsWon();
    void FinishJoin();
    void UpdateBundleProducts();

    void SetNewState(EventState newState);
    void SetRulesText();
    void SetEventGoals();
    void WriteTexts();
    void TrackPromoStart(const QString& promoType, QString& lastTracked) const;
    void OnRefreshDone(bool success);

    std::shared_ptr<EventData> activeEvent;
    EventState state = EventState::Hidden;
    /// So that the first update reads the meta data.
    int metaVersion = -1;
    /// The event workshop as of the last change of phase.
    const GameModel* eventModel = nullptr;
    /// -1 makes the goals follow at once.
    int currentMedalsCount = -1;
    JoinAnswer refreshCallback;
    bool constsInitialized = false;
    /// The join built the event workshop, and the wait ends once the events tab shows it.
    bool isInTransactionForJoin = false;
    Subscription languageChanges;

    /// The promotions last reported as started. They outlive the overlay, so that each is reported once per run.
    static inline QString lastTrackedAnnouncement;
    static inline QString lastTrackedEvent;
};

} // namespace wrenfall
