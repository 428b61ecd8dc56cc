#pragma once

#include "engine/Text.h"

#include <QString>

#include <memory>

namespace wrenfall {

class DrelMain;
class GameModel;
class Ingame;

/// Decides, workshop by workshop, whether a copy from the server replaces the local one, and replaces it.
class ServerResponseHandler {
public:
    /// A local workshop may be this many seconds ahead of the server's, or this share of the time since the server
    /// stored it, before the device's clock is in doubt.
    static constexpr float ADDITIONAL_ANTI_CHEAT_ELAPSED = 1800;
    static constexpr float ADDITIONAL_ANTI_CHEAT_FACTOR = 0.25f;

    explicit ServerResponseHandler(DrelMain& parent) : parent(parent) {}

    /// Either workshop may be none; the times are the seconds since the server stored each.
    /// True when a running workshop could not be replaced.
    bool OnReloadGameFromServer(std::shared_ptr<GameModel> coreGame, std::shared_ptr<GameModel> eventGame,
                                float elapsedTime, float elapsedTimeEvent, bool force);

    // What the player is to be told.
    bool ShouldShowIntegrityError() const { return showIntegrityError; }
    bool ShouldShowTimeCheatError() const { return showTimeCheatError; }
    bool ShouldShowSavegameRestored() const { return showSavegameRestored; }
    /// Seconds by which the first suspect workshop was ahead.
    double GetTimeCheatDiff() const { return timeCheatTimeDiff; }
    /// Seconds of time away that the server's clock could not confirm and that the catch-up will leave out; the
    /// workshops were kept.
    double GetWithheldTime() const { return withheldTime; }
    /// A server copy found the time away caught up on at this start unconfirmed, and the main workshop went back to how
    /// it was loaded; what it had become was kept aside.
    bool ShouldShowTimeAwayTakenBack() const { return showTimeAwayTakenBack; }
    /// A local workshop was replaced and kept aside in the data folder under that name; empty when none was.
    const QString& KeptAside() const { return keptAside; }
    void ResetErrors();

    /// Called before the catch-up credits `credited` seconds to the main workshop. Unless a server copy has already
    /// checked that time, the workshop as loaded is held until one does, so that a server copy which disputes the time
    /// only takes back that catch-up.
    void HoldUnconfirmedCatchUp(const GameModel& core, float credited);

    /// Where a replaced local workshop is kept, as packed JSON. The game never reads them.
    static inline const QString REPLACED_CORE_FILE = u"replaced-workshop.dat"_s;
    static inline const QString REPLACED_EVENT_FILE = u"replaced-event-workshop.dat"_s;

private:
    struct ServerCopy {
        std::shared_ptr<GameModel> Game;
        float Elapsed;
    };

    struct TimeCheats {
        bool Core;
        bool Event;

        bool Any() const { return Core || Event; }
        QString Reason() const;
    };

    bool ReloadRunningGame(Ingame& ingame, const ServerCopy& core, const ServerCopy& event, bool force);
    bool ReplaceRunningCore(Ingame& ingame, const ServerCopy& core);
    bool ReplaceRunningEvent(Ingame& ingame, const ServerCopy& event);
    void ReloadStoredGame(const ServerCopy& core, const ServerCopy& event, bool force);
    bool ReplaceStored(std::shared_ptr<GameModel>& stored, const ServerCopy& copy, bool force, int heldRewardIndex,
                       bool hadLocalSave);

    /// Seconds of time away that the catch-up is still to credit to each workshop.
    struct PendingTime {
        float Core;
        float Event;
    };
    PendingTime PendingTimeAway() const;
    TimeCheats FindTimeCheats(const GameModel* localCore, const ServerCopy& core, const GameModel* localEvent,
                              const ServerCopy& event);
    bool IsTimeCheat(const GameModel* localGame, float localElapsed, const ServerCopy& remote);
    bool IsSuspect(const TimeCheats& cheats) const;
    void RaiseSuspicion(const TimeCheats& cheats);
    bool WithholdDisputedTime(const TimeCheats& cheats, const GameModel* localCore, const ServerCopy& core,
                              const GameModel* localEvent, const ServerCopy& event);
    void KeepAside(const GameModel* replaced, const QString& name);
    std::shared_ptr<GameModel> UnconfirmedCatchUpToTakeBack(const ServerCopy& core);

    DrelMain& parent;
    bool showIntegrityError = false;
    bool showTimeCheatError = false;
    bool showSavegameRestored = false;
    bool showTimeAwayTakenBack = false;
    /// A server copy has checked the main workshop's time away at this start.
    bool isTimeAwayChecked = false;
    /// The main workshop before a catch-up that no server copy has checked yet.
    std::shared_ptr<GameModel> coreBeforeCatchUp;
    double timeCheatTimeDiff = 0;
    double withheldTime = 0;
    QString keptAside;
};

} // namespace wrenfall
