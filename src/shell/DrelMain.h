#pragma once

#include "engine/Event.h"
#include "engine/Singleton.h"
#include "engine/binding/Context.h"
#include "engine/time/Stopwatch.h"
#include "shell/SaveCycle.h"
#include "shell/ServerResponseHandler.h"

#include <map>

Q_MOC_INCLUDE("shell/Ingame.h")
Q_MOC_INCLUDE("shell/loading/LoadingContext.h")
Q_MOC_INCLUDE("platform/accounts/SignInPrompt.h")
Q_MOC_INCLUDE("shop/ShopServices.h")
Q_MOC_INCLUDE("ui/popups/PopupManager.h")

namespace wrenfall {

class BaseStorage;
class Ingame;
class LoadingContext;
class LoadingState;
class PlatformManager;
class PopupManager;
class ShopServices;
class SignInPrompt;

/// The main object. It walks the loading chain, feeds the current state the time of the network clock, and owns the
/// in-game root. For layouts it is the view model from which all others are reached.
class DrelMain : public wrenfall::Context, public Singleton<DrelMain> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool IsGameRunning READ IsGameRunning)
    Q_PROPERTY(wrenfall::PopupManager* PopupManager READ GetPopupManager CONSTANT)
    Q_PROPERTY(wrenfall::ShopServices* Shop READ GetShop CONSTANT)
    /// What the sign-in stand-ins ask the player.
    Q_PROPERTY(wrenfall::SignInPrompt* SignInPrompt READ GetSignInPrompt CONSTANT)
    BOUND_CHILD(LoadingContext, LoadingContext)
    BOUND_CHILD(Ingame, Ingame)

public:
    enum class GameLoadingStates {
        Error,
        LoadStorage,
        Privacy,
        LoadStorageFromServer,
        SavegameConflict,
        InitGame,
        ProcessOfflineProgress,
        Running,
        WaitForDependenciesState,
        CheckFirebaseDependenciesState,
        VessaHubLogin,
        WaitForServerSync,
    };
    Q_ENUM(GameLoadingStates)

    /// What the save button offers.
    enum class SaveState { NotPossible, Ready, InProgress, TooEarly };
    /// The player's answer when two saves are in conflict.
    enum class OverrideSavegameModes { OverrideLocal, OverrideServer };

    struct Collaborators {
        wrenfall::BaseStorage& Storage;
        wrenfall::PlatformManager& Platform;
        wrenfall::PopupManager& Popups;
        ShopServices& Shop;
    };

    static constexpr bool IsDrel = true;
    static constexpr qint64 LOADING_TIMEOUT_MS = 40'000;
    /// This build sells gems.
    static inline bool IAPEnabled = false;

    /// Needs every service to be built. Enters the first loading state.
    explicit DrelMain(const Collaborators& with);
    ~DrelMain() override;

    wrenfall::BaseStorage& BaseStorage;
    wrenfall::PlatformManager& PlatformManager;
    wrenfall::PopupManager& PopupManager;
    wrenfall::ServerResponseHandler ServerResponseHandler{*this};
    SaveCycle Saves{*this};

    bool IsGuest = true;
    /// The game is paused, so a save is written within the call and nothing is sent.
    bool IsSuspended = false;
    /// Holds the loading chain until the next user's game has been loaded.
    bool UserSwitchInProgress = false;
    SaveState CurrentSaveState = SaveState::NotPossible;

    /// Seconds since each workshop was last played, until the first update has caught up on them.
    float FirstUpdateAfterLoad = 0;
    float FirstUpdateAfterLoadEvent = 0;
    /// Decides whether this start counts as a new session.
    float TimeSinceLastStart = 0;
    void SetLastSessionTimes(float core, float event);

    GameLoadingStates State() const;
    const LoadingState& CurrentState() const { return *currentState; }
    bool IsGameRunning() const { return State() == GameLoadingStates::Running; }
    void TransitionState(GameLoadingStates newState);
    /// Enters the error state at once, without the current state's exit.
    void ErrorOccured(const QString& errorMsg);
    void OnLoadFailed(const QString& error);
    const QString& ErrorMsg() const { return errorMsg; }

    /// For another user: deletes the local game and loads again. A workshop that is kept goes on as a guest's, without
    /// the server's records.
    void ReinitGame(bool keepWorkshop = false);
    /// Drops the in-game root and has the chain build a new one around the same workshops, with the core one reset.
    void RebuildIngame();
    /// Runs the load again after it has failed.
    void RestartLoad();

    /// Hands the storage to the managers, which starts a meta refresh.
    void SetStorage();
    bool HasStorage() const { return hasStorage; }
    void RefreshMetaManager();

    void Save(bool saveRemote, SaveCycle::Callback callback = {}) { Saves.Save(saveRemote, std::move(callback)); }
    void ForceSave(bool asPlayer, SaveCycle::Callback callback = {}) { Saves.ForceSave(asPlayer, std::move(callback)); }
    bool SaveStarted() const { return Saves.SaveStarted(); }

    void OnApplicationPause(bool pause);
    void OnApplicationFocus(bool focus);
    /// Without a link, the one that started the program is taken.
    void OnDeepLinkActivated(const QString& link);
    /// Saves and ends the program.
    void Quit();
    /// A save runs, or calls wait for the server's acknowledgement.
    bool HasPendingWork() const;
    /// Undoes the calls that got no answer, and makes way for a last save.
    void AbandonPendingWork();

    void OpenSavegameConflictPopup(std::function<void(OverrideSavegameModes)> callback);

    static bool EventSaveFitsActiveEvent(const GameModel* save);

    wrenfall::PopupManager* GetPopupManager() const { return &PopupManager; }
    static wrenfall::SignInPrompt* GetSignInPrompt();
    ShopServices* GetShop() const { return &shop; }

private:
    template <class Made>
    void AddState(GameLoadingStates next);
    void BuildStates();
    void ConnectManagers();

    void Update();
    bool RestartIfIngameIsMissing();
    void CheckLoadingTimeout();
    float TakeElapsedTime();
    void TrackAndRestart(GameLoadingStates nextState, const QString& category);
    void DropIngame();
    void RestartLoading();

    ShopServices& shop;
    std::map<GameLoadingStates, std::unique_ptr<LoadingState>> states;
    LoadingState* currentState = nullptr;
    QString errorMsg;
    bool hasStorage = false;
    /// The network clock in the previous frame, in seconds.
    double lastUpdateTime = 0;
    /// Unpaused time in the current state.
    Stopwatch loadingTimer;
    std::vector<Subscription> subscriptions;
};

QString ToText(DrelMain::GameLoadingStates state);

} // namespace wrenfall
