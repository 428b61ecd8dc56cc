#pragma once

#include "backend/BackendSettings.h"
#include "backend/game/Visit.h"
#include "engine/Random.h"
#include "model/GameModel.h"
#include "model/records/EventData.h"
#include "model/records/Options.h"
#include "model/surroundings/WorkshopSurroundings.h"

#include <QTemporaryDir>

#include <limits>
#include <map>

namespace wrenfall {

namespace backend {
class Database;
}

/// The first session lasts until the attentive level or the attentive time, whichever comes first.
struct PacingHabits {
    int AttentiveLevel = 5;
    double AttentiveSeconds = 2 * 3600;
    double VisitSeconds = 5 * 60;
    int VisitsPerDay = 4;
    /// Taps, purchases, sales and level-ups each time the player looks at the board, every two seconds. A person
    /// manages about one a second.
    int ActionsPerLook = std::numeric_limits<int>::max();
};

/// When a level was reached: on the clock, after how much time in the game, and on which visit (the first session is
/// the first).
struct LevelReached {
    double At = 0;
    double Played = 0;
    int Visit = 0;
};

/// A free player who plays the shipped data on the real workshop, and whom the server's own routes serve: the
/// blueprints of a new account, level-up rolls, rewards and expeditions, and blueprint upgrades paid with lore.
///
/// The player is attentive at first and then drops in four times a day. Each tap is one of a human's: a few
/// speed-ups, sales of what neither a factory nor an expedition needs, a vendor or a scientist now and then, the
/// factory levels that pay for themselves soonest, and a level-up whenever it brings a level, or banks the points of a
/// run that has stalled. Everything is decided by the data and a fixed seed.
class PacingBot final : WorkshopMeta, WorkshopConstants, WorkshopOwner {
public:
    /// The core workshop, or the workshop of the event of that id, which begins now.
    explicit PacingBot(const QString& eventId = {}, PacingHabits habits = {});
    ~PacingBot() override;
    PacingBot(const PacingBot&) = delete;
    PacingBot& operator=(const PacingBot&) = delete;

    /// Plays until `isDone` holds or `seconds` have passed, whichever is first.
    void PlayUntil(double seconds, const std::function<bool(const PacingBot&)>& isDone);

    const GameModel& Workshop() const { return *model; }
    double Now() const { return now; }
    /// When each level from 2 on was reached, by level.
    const std::map<int, double>& LevelTimes() const { return levelTimes; }
    /// The same, with the time played and the visit.
    const std::map<int, LevelReached>& Ladder() const { return ladder; }
    /// When each product was first built.
    const std::map<QString, double>& FirstBuilt() const { return firstBuilt; }
    double EventLength() const;

private:
    // The game server's view of this player.
    int MetaVersion() const override { return metaVersion; }
    bool IsGuest() const override { return false; }
    const EventData* GetActiveEvent() const override { return event ? &*event : nullptr; }
    int GetPointsToLore() const override { return player.LoreRate(); }
    const BlueprintMap* GetBlueprints() const override { return &blueprints; }
    void UpgradeBlueprint(const QString& blueprintId, int count, int lorePrice) override;
    QStringList DeactivatedBlueprints() const override;
    QStringList DeactivatedTags() const override;
    wrenfall::Options* Options() override { return &options; }
    GameModel* CoreModel() override { return isCore ? model.get() : nullptr; }
    GameModel* EventModel() override { return isCore ? nullptr : model.get(); }

    backend::Visit VisitFor(const backend::WebRequest& request);
    void Send(const char* path, const Json& body, const std::function<void(const backend::Visit&)>& route);
    void Register();
    void RefreshBlueprints();
    void LoadStoredWorkshop();

    bool IsAttentive();
    /// Takes one of the look's actions, if any are left.
    bool Act();
    void Play(double seconds);
    void Step(float seconds);
    void Tend();
    void TapAndSell();
    void HireVendors();
    void BuyScientists();
    void BuildFactories();
    void SaveUpForNextProduct(const FactoryModel* best, bool autoBuilds);
    bool IsNextProductWithinADay() const;
    static double IncomeOfOneLevel(const FactoryModel& factory);
    static bool IsStarved(const FactoryModel& factory);
    void UpgradeBlueprints();
    void LevelUpWhenWorthIt();
    void LevelUp();
    void NoteProgress();

    PacingHabits habits;
    bool isCore = true;
    QTemporaryDir folder;
    std::unique_ptr<backend::Database> database;
    backend::BackendSettings settings;
    Random random{20'260'101};
    qint64 startMs = 0;
    double now = 0;

    backend::Player player;
    std::optional<EventData> event;
    BlueprintMap blueprints;
    int metaVersion = 0;
    wrenfall::Options options;
    WorkshopSurroundings surroundings{.Meta = *this, .Constants = *this, .Owner = *this, .Random = &random};
    std::unique_ptr<GameModel> model;

    double attentiveEnd = -1;
    double visitStart = 0;
    double runStart = 0;
    double lastPointsGainAt = 0;
    double lastNewProductAt = 0;
    /// Money per second that the last time away brought.
    double awayIncome = 0;
    int lastPointsOnReset = 0;
    std::map<int, double> levelTimes;
    std::map<int, LevelReached> ladder;
    double played = 0;
    int visits = 0;
    int actionsLeft = 0;
    std::map<QString, double> firstBuilt;
};

} // namespace wrenfall
