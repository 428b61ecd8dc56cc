#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace wrenfall {

class DrelMain;
class GameModel;

/// Decides when the workshops are saved, and what becomes of the outcome. The storage does the writing.
class SaveCycle {
public:
    using Callback = std::function<void(bool success)>;

    /// Where a save has arrived.
    struct Outcome {
        bool Success = false;
        bool Local = false;
        bool Cloud = false;
    };
    using OutcomeCallback = std::function<void(Outcome)>;

    /// Seconds between automatic saves, in the foreground and in the background.
    static constexpr float SAVE_TIME = 180;
    static constexpr float UNFOCUSED_SAVE_TIME = 3600;
    /// Seconds after a player's save in which the save button offers no other.
    static constexpr float FORCE_SAVE_TIME = 10;

    explicit SaveCycle(DrelMain& main) : main(main) {}

    /// False when the save is refused, which the callback also hears. `saveRemote` asks for a copy on the server.
    bool Save(bool saveRemote, Callback callback = {});
    bool SaveWithOutcome(bool saveRemote, OutcomeCallback callback);
    /// A save whose failure the player is told of. The callback hears whether it succeeded.
    void ForceSave(bool asPlayer, Callback callback = {});
    /// Runs the timer. A save that is due and refused is asked for again in the next frame.
    void SaveIfNecessary(float delta);
    void SaveForPause(bool wasSuspended);
    /// The program is about to end. Its last save then runs however fresh the one before is: that one was taken
    /// when it began, and the end may have waited for it while the game went on.
    void ExpectLastSave() { timeOfLastSave.reset(); }
    /// Back in the foreground, the next save is no further away than usual.
    void CapTimer() { timeToSave = std::min(timeToSave, SAVE_TIME); }

    /// Counts the back-off down, and tries a failed save again when it has run out.
    void UpdateRetry(float delta);
    /// Tries again what failed, and doubles the wait. False while the last wait lasts.
    bool RetryLoadSave();
    void MarkLoadFailed() { triedToLoad = true; }

    /// Stops waiting for the save under way, and forgets the failures so far.
    void Abandon();

    bool SaveStarted() const { return saveStarted; }
    bool IsTooEarlyForPlayer() const { return timeSinceLastPlayerSave < FORCE_SAVE_TIME; }
    /// A failed save has stopped the game, which goes on as soon as a retry succeeds.
    bool WillResumeGame() const { return interruptedGame; }
    int NumSaves() const { return numSaves; }

private:
    bool IsBlocked() const;
    bool WaitsForOfflineRevenue() const;
    void Start(bool saveRemote, OutcomeCallback callback);
    bool NeedsServerCopy(bool saveRemote, const GameModel* eventGame) const;
    void OnSaveDone(const QString& error);
    void OnSaved();
    void OnFailed(const QString& error);

    DrelMain& main;
    bool saveStarted = false;
    /// Rises with `Abandon`, so that the outcome of an abandoned save is known as one.
    int generation = 0;
    int numSaves = 0;
    float timeToSave = SAVE_TIME;
    float timeSinceLastPlayerSave = FORCE_SAVE_TIME;
    bool playerSaveInProgress = false;
    /// The running time of the last successful save, in milliseconds.
    std::optional<qint64> timeOfLastSave;
    bool pauseSaveRefused = false;

    /// No save has succeeded since the last one failed.
    bool isFailing = false;
    bool interruptedGame = false;
    bool triedToSave = false;
    bool triedToLoad = false;
    int retryAttempts = 0;
    float timeToRetry = 0;
};

} // namespace wrenfall
