#pragma once

#include "model/AutoBuildManager.h"
#include "model/FTUEManager.h"
#include "model/GameTypes.h"
#include "model/ResearchManager.h"
#include "model/bonus/BonusManager.h"
#include "model/expedition/ExpeditionModel.h"
#include "model/factory/FactoryModel.h"
#include "model/score/Score.h"

#include <deque>
#include <optional>

namespace wrenfall {

struct EventData;
struct WorkshopSurroundings;

/// One workshop: its factories, money, vendors, research, bonuses, expeditions, tutorial and score.
///
/// A new model, or one read from JSON, is only a record; `LoadFactories` makes it playable. It has no timer of its
/// own, and it does not check the money before a purchase: the caller does.
class GameModel final : public IResourceSource, public IResourceTarget {
public:
    static constexpr int MAX_EXPEDITIONS = 3;
    static constexpr double VENDOR_BASE_PRICE = 1000;
    static constexpr double VENDOR_INCREASE_FACTOR = 3;
    /// What a workshop starts with, and never falls below while nothing is built.
    static constexpr double START_MONEY = 20;
    static inline const QString MONEY = u"Money"_s;
    static inline const ResourceTemplate MONEY_TEMPLATE{MONEY, MONEY};

    /// What the welcome-back popup shows.
    struct OfflineData {
        float SecondsSinceLastSession = 0;
        double ProducedItems = 0;
        double SoldItemsByVendors = 0;
        double VendorRevenue = 0;
        bool WasTimeWarp = false;
        bool DoubleApplied = false;
    };

    GameModel();
    ~GameModel();
    GameModel(const GameModel&) = delete;
    GameModel& operator=(const GameModel&) = delete;

    /// None for the core workshop.
    QString EventName;
    /// The run of the event that this workshop was begun in (`EventData::RunName`). None for the core workshop, and
    /// in a save from before runs were told apart, which then passes for any run of its event.
    QString EventRun;
    /// Change it through `ChangeMoney`, so that the score follows.
    double Money = 0;
    /// Rises whenever the level of one of its factories may have changed, whether by play or by a copy from the
    /// server, so that a screen need not ask each factory in every frame.
    quint64 LevelChanges = 0;
    CappedCount VendorCount;
    /// Seconds of time warp that wait to be applied.
    float TimeWarp = 0;
    /// When the next booster pack may be requested, on the clock of `Score::GetCurrentTime`.
    double TimeToNewBooster = 0;
    /// The promotion of a requested booster pack, if any.
    QString PremiumBoosterPack;
    wrenfall::BonusManager BonusManager{*this};
    wrenfall::ResearchManager ResearchManager{*this};
    wrenfall::AutoBuildManager AutoBuildManager{*this};
    wrenfall::FTUEManager FTUEManager{*this};
    wrenfall::Score Score{*this};

    // Not saved. `LoadFactories` builds the lists anew, which ends every reference into them.
    QString GameType;
    /// Hired, but placed at no factory.
    int AvailableVendors = 0;
    /// Moves whenever a factory has looked up its blueprint, so that a screen showing the links knows when to look.
    int BlueprintLinkLookups = 0;
    std::deque<FactoryModel> Factories;
    /// Set aside by a constant: they take no part in the simulation.
    std::deque<FactoryModel> DeactivatedFactories;
    std::vector<ExpeditionModel> Expeditions;
    ResourceTransporter Transporter;
    /// From a catch-up until its popup is closed.
    std::optional<OfflineData> LastOfflineData;

    /// Call this before the first `LoadFactories`; without it the workshop runs alone.
    void SetSurroundings(const WorkshopSurroundings& newSurroundings);
    const WorkshopSurroundings& Surroundings() const { return *surroundings; }
    bool IsCore() const { return GameType == CORE_GAME; }

    /// Builds the factories and expeditions from the record. `reset` starts afresh and keeps only the layout, the
    /// vendors, the scientists and the score. Throws `Error` when the templates cannot be used, or when an event
    /// workshop has no active event.
    void LoadFactories(bool reset, const QString& gameType, std::vector<FactoryTemplate> templates);

    /// One step, of half a second at most: a factory finishes no more than one cycle in it.
    void Update(float elapsed);
    /// Catches up on any length of time. Expeditions and the auto-builder rest meanwhile.
    void BigUpdate(float elapsed, bool isTimeWarp);

    bool HasEnoughMoney(double amount) const { return amount <= Money; }
    void ChangeMoney(double amount);
    /// Lets the money display follow a change at once, without flying coins.
    void H4xxMoneyToView(double amount) const;
    /// These change the money and its display together.
    void ReplaceMoney(double money);
    void Earn(double amount);
    void Pay(double price) { Earn(-price); }

    /// Throws `std::out_of_range`.
    FactoryModel& GetFactory(int index) { return Factories.at(static_cast<std::size_t>(index)); }
    const FactoryModel& GetFactory(int index) const { return Factories.at(static_cast<std::size_t>(index)); }
    /// None for a product that is unknown or deactivated.
    FactoryModel* GetFactory(const QString& name) { return factoriesByName.value(name); }
    const FactoryModel* GetFactory(const QString& name) const { return factoriesByName.value(name); }
    /// The saved state by product. It is there before the factories are loaded.
    const Dictionary<FactorySaveData>& FactoryRecords() const { return factorySaveData; }
    /// Keeps the factory's presets.
    void ReplaceFactorySaveData(const QString& factoryName, const FactorySaveData& factoryData);
    const std::vector<ExpeditionData>& ExpeditionRecords() const { return expeditionSaveData; }
    void ReplaceExpeditionRecords(std::vector<ExpeditionData> records);

    double NextVendorPrice() const;
    void HireVendor(int count);
    void UseVendor(int amount);
    void FreeVendor(int amount);

    // The three slots for a layout of the whole board.
    void SaveFactoryPresetData(int presetId);
    void ResetFactoryPresetData(int presetId);
    /// `downgrade` also takes each factory down to its auto-build target.
    void LoadFactoryPresetData(int presetId, bool downgrade);
    bool IsFactoryPresetEmpty(int presetId) const;

    /// The game is in the background.
    bool OfflineMode() const { return offlineMode; }
    /// The core workshop also plans its notifications, or cancels them.
    void SetOfflineMode(bool enabled);
    void ClearOfflineData() { LastOfflineData.reset(); }
    /// No offline revenue is left that could be doubled.
    bool OfflineRevenueApplied() const { return lastOfflineRevenue == 0; }
    void ApplyDoubleOfflineBonus();

    /// A guest's level-up. The caller then saves the workshop and loads it again.
    void DoLocalReset(bool resetBoost);
    /// Copies this server copy into the running workshop. True when it refuses, because their events differ.
    bool OverrideOtherGameModel(GameModel& other) const;
    void TrackProgress() const;
    /// The active event, if this is its workshop.
    const EventData* OwnEvent() const;
    /// Whether this is a workshop of that event, and of the same run where the workshop knows its run.
    bool IsOfEvent(const EventData& event) const;
    /// Makes this the workshop of that run of the event.
    void JoinEvent(const EventData& event);

    QString TransportIdentifier() const override { return MONEY; }
    void SendResources(const QString&, double amount) override { ChangeMoney(-amount); }
    void ReceiveResources(const QString&, double amount) override { ChangeMoney(amount); }

    friend Json ToJson(const GameModel& model);
    /// Into a new model. Throws `JsonError`.
    friend void ReadJson(const Json& json, GameModel& model);

private:
    static void ListFields(auto& self, auto& field);

    void CreateFactories(bool reset, std::vector<FactoryTemplate> templates, const QStringList& deactivated);
    void LinkFactories();
    void RevealResearch();
    void InitExpeditions();
    void StartAfresh();
    void ConnectScore();

    void KeepStartAffordable();
    /// One slice of a catch-up, in which no booster ends.
    void ProduceForTime(double elapsed, ProductionTotals& totals, bool isTimeWarp);
    void RecordOfflineData(float elapsed, const ProductionTotals& totals, bool isTimeWarp);
    void ReplaceFactories(const GameModel& server);
    void ReportProblem(const QString& text) const;

    std::unique_ptr<const WorkshopSurroundings> surroundings;
    Dictionary<FactorySaveData> factorySaveData;
    /// The records of deactivated factories that were never played, and so are not saved.
    Dictionary<FactorySaveData> unsavedFactoryData;
    std::vector<ExpeditionData> expeditionSaveData;
    QHash<QString, FactoryModel*> factoriesByName;
    Subscription blueprintUpdates;
    bool offlineMode = false;
    double lastOfflineRevenue = 0;
};

} // namespace wrenfall
