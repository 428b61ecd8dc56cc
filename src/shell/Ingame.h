#pragma once

#include "engine/Singleton.h"
#include "engine/binding/Context.h"

Q_MOC_INCLUDE("screens/meta/EventOverlayContext.h")
Q_MOC_INCLUDE("screens/meta/MetaContext.h")
Q_MOC_INCLUDE("screens/workshop/GameViewContext.h")

namespace wrenfall {

class BaseStorage;
class EventOverlayContext;
class GameModel;
class GameViewContext;
class MetaContext;
class Options;

/// The root of the running game: owns both workshops and all screens, and steps them.
class Ingame : public wrenfall::Context, public Singleton<Ingame> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    static inline const QString CORE_TAB = u"CoreGame"_s;
    static inline const QString DYNASTY_TAB = u"Dynasty"_s;
    static inline const QString META_TAB = u"MetaGame"_s;
    static inline const QString EVENT_TAB = u"EventGame"_s;

    wrenfall::BaseStorage& Storage;
    std::shared_ptr<wrenfall::Options> Options;
    std::shared_ptr<wrenfall::GameModel> CoreModel;
    /// None while the player takes part in no event.
    std::shared_ptr<wrenfall::GameModel> EventModel;
    /// The workshop that is shown.
    std::shared_ptr<wrenfall::GameModel> GameModel;

    /// A screen clears it to halt the workshops and the managers; the screens themselves go on.
    BOUND(bool, Running, false)
    BOUND(bool, LoadingDone, false)
    BOUND(bool, IsQuorvex, false)
    BOUND(bool, IsStandalone, false)
    BOUND(bool, IsDrel, false)
    BOUND(bool, HasIAPEnabled, true)
    BOUND(bool, IsGuestUser, true)
    /// Rewards that arrive while this is set are shown without their animation.
    BOUND(bool, NoRewardAnim, false)
    BOUND_WITH_SETTER(QString, ActiveGameTab)
    BOUND_CHILD(MetaContext, MetaContext)
    BOUND_CHILD(EventOverlayContext, EventOverlayContext)
    BOUND_CHILD(GameViewContext, CoreGameViewContext)
    BOUND_CHILD(GameViewContext, EventGameViewContext)
    /// The one of the two that is shown.
    BOUND(wrenfall::GameViewContext*, GameViewContext, nullptr)

public:
    /// Without a tab to show, the core workshop's is taken.
    Ingame(wrenfall::BaseStorage& storage, const QString& showTab);

    /// Set it to have the game saved in the next running frame.
    bool ShouldSave = false;
    /// The root waits to be built anew, and does nothing meanwhile.
    bool RecreateInstance = false;
    bool TriggerRestart = false;

    /// Throws `Error` when the workshop cannot be loaded, as does `InitEventGame`.
    void InitCoreGame(bool reset);
    /// False when the active event needs a newer build.
    bool InitEventGame(bool reset);
    /// After a guest's level-up: has the root built anew.
    void OnRestart(bool forceRestart);

    /// With a negative `elapsedEvent`, the event workshop also gets `elapsed`.
    void Update(float elapsed, float elapsedEvent = -1);
    void SetOfflineMode(bool enabled);

    void SetActiveGameTab(const QString& tab);
    bool IsInEventTab() const { return ActiveGameTab.value() == EVENT_TAB; }
    /// The dynasty or the blueprints are shown, and no board.
    bool IsInMetaTab() const { return ActiveGameTab.value() == META_TAB || ActiveGameTab.value() == DYNASTY_TAB; }
    wrenfall::GameViewContext& ActiveView() const { return *GameViewContext.value(); }

private:
    void LoadWorkshop(std::shared_ptr<wrenfall::GameModel> model, bool reset, const QString& gameType,
                      const QByteArray& factories, Child<wrenfall::GameViewContext>& view);
    void OpenEventTab();
    void ShowWorkshop(wrenfall::GameViewContext& view, const QString& tab);

    float EventTime(float elapsed) const;
    void DropOutdatedEvent();

    bool tabSwitchInProgress = false;
    int metaVersion = -1;
};

} // namespace wrenfall
