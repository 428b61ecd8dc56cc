/*
 * Takes in the saves that the game sends and hands the stored ones back. An incoming wrapper is
 * unwrapped and checked as a whole before one of its workshops is used, and each write to a record
 * ends in `StoreWorkshop`, which sets the packed text and its time together. An outgoing wrapper
 * carries the packed texts as they lie in the records.
 */
#include "backend/game/StoredSaves.h"

#include "backend/game/EventRuns.h"
#include "engine/Numbers.h"
#include "engine/data/Json.h"
#include "engine/data/Packing.h"
#include "model/GameModel.h"
#include "model/SaveWrapping.h"

namespace wrenfall::backend {
namespace {

UnwrappedSave CheckedSave(const Call& call, const SaveWrapper& wrapper)
{
    UnwrappedSave save = UnwrapSave(wrapper, HashForm::Local, call.Settings.HashSeed);
    // This test has to come first: the general one below also fails on any error text, and would
    // answer a wrong hash with 400 instead of 409.
    if (save.Error.endsWith(u"Hash doesn't match"))
        throw Refusal(Status::IntegrityViolated, "The save does not match its hash");
    Require(save.Error.isEmpty() && (save.CoreGame || save.EventGame), "The save cannot be read", Status::Malformed);
    return save;
}

} // namespace

bool IsCoreGame(const QString& gameType)
{
    Require(gameType == CORE_GAME || gameType == EVENT_GAME, "There is no such workshop", Status::Malformed);
    return gameType == CORE_GAME;
}

std::shared_ptr<GameModel> CheckedWorkshop(const Call& call, const SaveWrapper& wrapper, bool isCore)
{
    const UnwrappedSave save = CheckedSave(call, wrapper);
    std::shared_ptr<GameModel> workshop = isCore ? save.CoreGame : save.EventGame;
    Require(workshop != nullptr, "The save lacks the workshop", Status::Malformed);
    return workshop;
}

bool KeepWorkshop(const Visit& visit, const GameModel& workshop, bool isCore)
{
    Player& player = visit.Player;
    // `player.Event` is tested before it is dereferenced, so a player without an event keeps no
    // event workshop.
    const bool belongs = isCore || (player.Event && workshop.IsOfEvent(RulesOf(*player.Event)));
    if (belongs)
        StoreWorkshop(player.Workshop(isCore), workshop, visit.NowMs);
    return belongs;
}

void StoreWorkshop(WorkshopRecord& record, const GameModel& workshop, qint64 nowMs)
{
    record.Savedata = PackText(ToJsonText(workshop));
    record.StoredAtMs = nowMs;
}

void StoreRewrittenWorkshop(WorkshopRecord& record, GameModel& workshop, qint64 nowMs)
{
    // The game takes the copy with more play time or more sessions. Its own cannot have played for longer than ours
    // lay here, and the session covers the frames that it plays while this answer travels.
    const qint64 heldMs = std::max<qint64>(nowMs - record.StoredAtMs, 0);
    // `heldMs` had to be taken before `StoreWorkshop` moves `StoredAtMs` on. A copy stored at
    // 10000 ms and rewritten at 70000 ms gains 60 seconds; a clock that went backwards adds none.
    workshop.Score.SecondsAfterFirstStart += static_cast<double>(heldMs) / SECOND_MS;
    workshop.Score.NumSessions = Saturate(workshop.Score.NumSessions + 1.0);
    StoreWorkshop(record, workshop, nowMs);
}

SaveWrapper SignedSave(const Visit& visit)
{
    const WorkshopRecord& core = visit.Player.CoreGame;
    const WorkshopRecord& event = visit.Player.EventGame;
    SaveWrapper wrapper{.CurrentTime = ToText(visit.NowMs),
                        .LastModified = ToText(core.StoredAtMs),
                        .LastModifiedEvent = ToText(visit.NowMs),
                        .Savedata = core.Savedata};
    // Without an active event the event's save stays out of the answer, and its time remains the
    // current one.
    if (!event.Savedata.isNull() && ActiveEvent(visit)) {
        wrapper.LastModifiedEvent = ToText(event.StoredAtMs);
        wrapper.EventSavedata = event.Savedata;
    }
    SignAsServer(wrapper, visit.Settings.HashSeed);
    return wrapper;
}

WebAnswer Save(const Visit& visit)
{
    const UnwrappedSave save = CheckedSave(visit, FromJson<SaveWrapper>(visit.Request.JsonBody()));
    // A save may hold one workshop or both. An event workshop that `KeepWorkshop` turns down is
    // dropped, and the game still gets its acknowledgement.
    if (save.CoreGame)
        KeepWorkshop(visit, *save.CoreGame, true);
    if (save.EventGame)
        KeepWorkshop(visit, *save.EventGame, false);
    return WebAnswer::Acknowledged();
}

WebAnswer Load(const Visit& visit) { return WebAnswer::FromJson(ToJson(SignedSave(visit))); }

} // namespace wrenfall::backend
