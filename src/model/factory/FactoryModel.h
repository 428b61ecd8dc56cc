#pragma once

#include "model/factory/FactorySaveData.h"
#include "model/factory/FactoryTemplate.h"

namespace wrenfall {

struct BlueprintTemplate;
class GameModel;
enum class BonusEffects;

/// What a catch-up made and sold.
struct ProductionTotals {
    double Produced = 0;
    double Sold = 0;
    double Revenue = 0;
};

/// One factory of a workshop: turns up to two inputs into its product, stores it and has its vendors sell it.
/// It checks neither money, vendors nor stock before it spends them: its callers do.
class FactoryModel final : public IResourceSource, public IResourceTarget {
public:
    using SerializableSaveData = FactorySaveData;
    using FactoryPreset = wrenfall::FactoryPreset;
    using ResourceState = wrenfall::ResourceState;

    static constexpr int NEVER_MOVED_POS = wrenfall::NEVER_MOVED_POS;
    static constexpr int FACTORY_DURATION_MULTIPLIER = 2;

    // The levels of a factory that is not built.
    static constexpr int LEVEL_NEEDS_BLUEPRINT = -3;
    static constexpr int LEVEL_HIDDEN = -2;
    static constexpr int LEVEL_PREVIEW = -1;
    static constexpr int LEVEL_VISIBLE = 0;

    /// The market, which pays for what the player sells from storage.
    static IResourceSource& StorageSource();

    /// Works on `record`, which must outlive it. With `isNew` it starts the record afresh.
    FactoryModel(GameModel& workshop, FactoryTemplate definition, FactorySaveData& record, bool isNew);
    FactoryModel(const FactoryModel&) = delete;
    FactoryModel& operator=(const FactoryModel&) = delete;

    const FactoryTemplate Template;
    /// What is saved of it, to read: it is written only through the members below, so that the workshop sees every
    /// change of a level.
    const FactorySaveData& Data;
    /// The suppliers, if any.
    FactoryModel* LeftResource = nullptr;
    FactoryModel* RightResource = nullptr;
    std::vector<FactoryModel*> Consumers;
    /// Seconds into the current cycle.
    float TimeInvested = 0;

    /// What the consumers take during one cycle of this factory, and for one cycle of their own.
    int ProductsNeededForProduction = 0;
    int ProductsNeededForFullProductionCycle = 0;
    /// Where the rest of one cycle's output goes. What is added to storage is negative while the consumers take more.
    int ProductsSoldByVendors = 0;
    int ProductsSoldFromStorage = 0;
    int ProductsAddedToStorage = 0;

    int Level() const { return Data.Level; }
    int PositiveLevel() const { return std::max(Data.Level, 0); }
    int PlacedVendors() const { return Data.PlacedVendors; }
    int AutoBuild() const { return Data.AutoBuild; }
    int StartVendors() const { return Data.StartVendors; }
    double AmountInStorage() const { return Data.AmountInStorage; }
    double ResearchPointsInvested() const { return Data.ResearchPointsInvested; }
    bool Minimized() const { return Data.Minimized(); }
    bool ProductionDisabled() const { return Data.ProductionDisabled(); }
    bool IsBuilt() const { return Data.Level > 0; }
    bool IsResearched() const { return Data.ResearchPointsInvested >= Template.DiscoveryPrice; }
    bool HasBlueprint() const { return workshopBlueprint != nullptr; }
    /// Its output scales with the ore bonus.
    bool IsOre() const { return isOre; }
    /// Vendors always sell the stock that the consumers can spare.
    static constexpr bool SellFromStorage() { return true; }

    /// Seconds per cycle, while the game runs and while it is closed.
    double Duration() const;
    double OfflineDuration() const;
    /// Units per cycle.
    int FullProductionAmount() const;
    int AdditionalAmountOnSpeedup() const;
    /// Units that one vendor sells per cycle.
    int VendorCapacity() const;
    /// The price of a unit: without bonuses, when the player sells it, and when a vendor does.
    double BaseProductPrice() const;
    double ModifiedProductPrice() const;
    double VendorProductPrice() const;
    double CostIncreaseFactor() const { return Template.CostIncreaseFactor(); }
    /// Unrounded, for display. What is paid comes from `MultiBuyHelper`.
    double GetConstructionCosts(int amount) const;

    void Update(float elapsed);
    /// A catch-up works in passes over the factories in list order (see `GameModel::BigUpdate`): each plans the
    /// cycles that the time allows, carrying what is left of an unfinished cycle into the next slice; then, in a few
    /// rounds, asks its suppliers for the inputs of the cycles still to run and runs those that it gets; last, its
    /// vendors sell. A product that runs short is shared among its consumers by what they asked for, the same share
    /// that the board's income per minute counts on. `StartCatchUp` forgets what the last catch-up carried.
    void StartCatchUp() { catchUp = {}; }
    void PlanCatchUp(double elapsed, bool isTimeWarp);
    void OfferForCatchUp();
    void AskSuppliersForCatchUp();
    /// Answers whether it ran any cycle.
    bool RunCatchUpCycles();
    /// Adds to `totals`. Paying the revenue is left to the workshop.
    void SellAfterCatchUp(ProductionTotals& totals);
    /// Stores once more what the catch-ups have stored.
    void ApplyDoubleOfflineBonus();

    /// Buys `amount` levels for `price` in all.
    void Upgrade(int amount, double price);
    void Downgrade(int amount);
    /// Units that it takes from `supplier` for one of its cycles.
    double InputPerCycleFrom(const FactoryModel& supplier) const;
    /// What it keeps in storage for the consumers that wait for its product, while more of it is coming. A product
    /// that runs short goes first to the consumer that has waited the most of its own cycles: with `before`, only what
    /// is kept for those whose claim comes before that consumer's.
    double StockKeptForConsumers(const FactoryModel* before = nullptr) const;
    /// An input is waited for only while it is not in and its supplier has too little in storage to send it, or
    /// keeps that for consumers that have waited longer: between the end of one cycle and the next step, which takes
    /// the input in, nothing is missing yet.
    bool IsLeftInputShort() const;
    bool IsRightInputShort() const;
    /// The player's tap: halves what is left of the cycle and earns the click bonus.
    void Speedup();
    /// Pays `amount` of the stock at `ModifiedProductPrice`, rounded half to even, through the transporter; returns
    /// that sum.
    double Sell(double amount);
    /// Returns the points that were not needed.
    double InvestInResearch(double amount);

    void ShowPreview() { ChangeLevel(std::max(Data.Level, LEVEL_PREVIEW)); }
    void MakeVisible() { ChangeLevel(std::max(Data.Level, LEVEL_VISIBLE)); }
    void Hide() { ChangeLevel(LEVEL_HIDDEN); }
    /// Hidden as in a new workshop, where an optional factory stays out of reach until its blueprint comes.
    void HideAsNew();
    void SetLevel(int level) { ChangeLevel(level); }
    /// Where the player or the board has put it.
    void SetPosition(int x, int y)
    {
        record.XPos = x;
        record.YPos = y;
    }
    void SetSpeedupUsed(bool used) { record.SetSpeedupUsed(used); }
    void SetLeftResourceState(ResourceState state) { record.SetLeftResourceState(state); }
    /// The board layouts kept in its record: a preset holds no level.
    void InitializePresets() { record.InitializeFactoryPresets(); }
    void SavePreset(int presetId) { record.SaveFactoryPreset(presetId); }
    void ResetPreset(int presetId) { record.ResetFactoryPreset(presetId); }
    void LoadPreset(int presetId) { record.LoadFactoryPreset(presetId); }
    /// Exactly its price, which may have more decimals than an investment keeps.
    void MarkResearched() { record.ResearchPointsInvested = Template.DiscoveryPrice; }
    void SetAmountInStorage(double amount) { record.AmountInStorage = std::max(0.0, amount); }
    void SetResearchPointsInvested(double points);
    /// Also restarts the cycle.
    void SetProductionDisabled(bool productionDisabled);
    /// Also makes research choose its target anew.
    void Minimize(bool minimized);

    void IncreaseVendors(int amount);
    /// Does nothing when fewer are placed.
    void DecreaseVendors(int amount);
    void IncreaseAutoBuild(int amount);
    void DecreaseAutoBuild(int amount);
    void SetAutoBuild(int count) { record.AutoBuild = count; }
    void IncreaseStartVendors(int amount);
    void DecreaseStartVendors(int amount);
    void SetStartVendors(int count) { record.StartVendors = count; }

    void TransportResource(IResourceTarget& target, const ResourceTemplate& resource, double amount);
    QString TransportIdentifier() const override { return Template.Name; }
    void SendResources(const QString& resourceName, double amount) override;
    void ReceiveResources(const QString& resourceName, double amount) override;

private:
    /// The one way in which the level changes, so that the workshop can tell when one has.
    void ChangeLevel(int level);
    double Multiplier(BonusEffects effect) const;
    void StartAfresh();
    void Resume();
    void OnFirstBuild();
    void TrackUnlock();

    bool IsBlueprintLinkStale() const;
    void RefreshBlueprintLink();
    void RefreshConsumerNeeds();
    void RefreshDistribution();
    bool AreInputsReady() const;
    void AwaitInputs();
    void FetchInputs();
    void FinishCycle();
    double InputPerCycle(int amountPerLevel) const;
    bool CanTakeIn(const FactoryModel* supplier, ResourceState state, int amountPerLevel) const;
    /// Whether it waits for its input from `supplier`, and for how many of its own cycles it has.
    bool IsWaitingFor(const FactoryModel& supplier) const;
    double CyclesWaitedFor(const FactoryModel& supplier) const;
    /// Whether more of its product is coming: it runs, and each input is in or comes from a supplier of which more is
    /// coming.
    bool IsStockGrowing() const;
    double VendorSalesPerCycle() const;
    double StockAboveReserve() const;

    double CatchUpCycleSeconds(bool isTimeWarp) const;
    double CyclesSuppliedInCatchUp(const FactoryModel* supplier, double inputPerCycle) const;

    /// One slice of a catch-up: seconds, cycles, and units of this factory's product.
    struct CatchUpSlice {
        double Carried = 0;
        double Wanted = 0;
        double Done = 0;
        double Made = 0;
        /// What the consumers share in a round: the stock once this factory has run its own cycles of the round.
        double Offered = 0;
        double Asked = 0;
    };

    /// The same record as `Data`, for writing.
    FactorySaveData& record;
    GameModel& workshop;
    const bool isOre;
    CatchUpSlice catchUp;
    std::shared_ptr<const BlueprintTemplate> workshopBlueprint;
    int metaVersion = -1;
    /// Whether the best blueprints list this product, as of that many changes of the list; looked up again only
    /// after the next.
    mutable int maxScoresSeen = -1;
    mutable bool isAmongMaxScores = false;
    double lastOfflineStored = 0;
    /// Seconds that each input has been waited for since the cycle that used the last one ended.
    float leftWaited = 0;
    float rightWaited = 0;
    /// As of its last step, whether each input is in or more of it is coming; the suppliers step first.
    bool areInputsComing = false;
};

} // namespace wrenfall
