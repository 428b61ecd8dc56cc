#pragma once

#include "engine/binding/Collection.h"
#include "model/records/BlueprintTemplate.h"
#include "model/score/ScoreType.h"
#include "screens/meta/blueprints/BlueprintEntryContext.h"

#include <QStringList>

#include <memory>
#include <vector>

Q_MOC_INCLUDE("screens/meta/blueprints/BlueprintCapacityUpgradeEntry.h")
Q_MOC_INCLUDE("screens/meta/blueprints/BlueprintRequestContext.h")

namespace wrenfall {

class BlueprintCapacityUpgradeEntry;
class BlueprintRequestContext;
class GameModel;
class IAPPopupContext;

/// The blueprints of the core workshop's products, set by set: their upgrades with lore, sales, merges and splits.
///
/// Rows are built anew only when the meta data changes. Between two rebuilds an upgrade changes its blueprint in place,
/// and a single sale removes its row.
class BlueprintsContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// 0 is every blueprint; the others follow `SetNames`.
    BOUND_WITH_SETTER(int, ActiveSetIndex, 0)
    BOUND_LIST(BlueprintEntryContext, Blueprints)
    /// "Total", or the tag of the set.
    BOUND(QString, SetName)
    BOUND(double, SetScore, 0)
    /// Infinite at the top rank.
    BOUND(double, NextScore, 0)
    /// The product of the set's weakest blueprint; none while the set is incomplete.
    BOUND(QString, WorstScore)
    BOUND(wrenfall::BlueprintEntryContext*, CurrentSelection, nullptr)
    BOUND_LIST(BlueprintEntryContext, MergeableBlueprints)
    BOUND(wrenfall::BlueprintEntryContext*, CurrentMergeSelection, nullptr)
    BOUND_CHILD(BlueprintEntryContext, CurrentMergePreview)
    BOUND(QString, MergePreviewErrorMessage)
    BOUND_CHILD(BlueprintCapacityUpgradeEntry, CapacityUpgrade)
    BOUND_CHILD(BlueprintRequestContext, BlueprintRequest)
    BOUND(int, MultiSellCount, 0)
    BOUND(double, MultiSellReward, 0)
    BOUND(bool, ShowConfirmMultiSell, false)
    /// The set picker's items, in the order of the set index: phrase keys and their sprites.
    BOUND(QStringList, SetNames)
    BOUND(QStringList, SetIcons)

public:
    explicit BlueprintsContext(IAPPopupContext& iap);
    ~BlueprintsContext() override;

    /// The tap that ends the hold which switched the edit mode on must not mark the row.
    bool JustSwitchedToEditMode = false;

    void Update(float elapsed);
    void SetActiveSetIndex(int index);
    /// Selects the row of the product's best blueprint, or clears the selection when the set does not show it.
    Q_INVOKABLE void SelectBest(const QString& productName);
    Q_INVOKABLE void ExecuteMerge();
    Q_INVOKABLE void CancelMerge();
    void OnCloseMergePopup();
    Q_INVOKABLE void SelectAllForSell() { MarkForSell(true); }
    Q_INVOKABLE void SelectNoneForSell() { MarkForSell(false); }
    Q_INVOKABLE void UpdateMultiSellInfo();
    /// The first press asks.
    Q_INVOKABLE void SellAllSelected();

    // The hold that starts the edit mode.
    Q_INVOKABLE void OnRowPressed();
    Q_INVOKABLE void OnRowHeld();
    Q_INVOKABLE void OnRowLeft() { JustSwitchedToEditMode = false; }

    // What the rows ask of the screen.
    void Select(wrenfall::BlueprintEntryContext* row);
    void Upgrade(wrenfall::BlueprintEntryContext& row, int amount);
    void SellSingle(wrenfall::BlueprintEntryContext& row);
    void StartMerge(wrenfall::BlueprintEntryContext& row);

    /// Roman numerals from 1 to 20, and decimal digits for any other number.
    static QString ToRomanNumber(int number);
    /// The blueprint score type that the set picker shows at that index; `ScoreType::Max` for none.
    static ScoreType ScoreTypeOfSetIndex(int index);

private:
    void BuildSetList();
    void Rebuild();
    Owned<BlueprintEntryContext> BuildRow(const QString& id, const std::shared_ptr<BlueprintTemplate>& blueprint,
                                          const BlueprintMap& blueprints, const BlueprintFactory& factory);
    void KeepSelectionAfterRebuild();
    void UpdateLastOfAType();
    void RunSetFilter();
    void UpdateSetScore(ScoreType type);
    void CheckUnlockedRows();
    void MarkForSell(bool selected);
    void UpdateMergePreview();
    bool IsBlocked();
    /// After a sale or an upgrade, the workshop's blueprints and the set scores follow.
    static void RecomputeScores();
    BlueprintEntryContext* FindRow(const QString& id) const;

    IAPPopupContext& iap;
    std::vector<Owned<BlueprintEntryContext>> allBlueprints;
    std::vector<BlueprintEntryContext*> lockedBlueprints;
    Owned<BlueprintEntryContext> incompleteSetEntry;
    /// Of `ActiveSetIndex`, as of the last set filter.
    ScoreType activeSetType = ScoreType::TotalBlueprintScore;
    int metaVersion = 0;
    int premiumVersion = 0;
    /// The set icons came from the achievements of a core workshop.
    bool setIconsNamedByBonus = false;
    /// At most one upgrade or sale between two updates.
    bool blockTillUpdate = false;
};

} // namespace wrenfall
