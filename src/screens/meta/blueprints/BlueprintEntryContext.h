#pragma once

#include "engine/Event.h"
#include "screens/workshop/buying/MultiBuyContext.h"

#include <QColor>
#include <QStringList>

#include <memory>
#include <optional>

Q_MOC_INCLUDE("screens/shop/purchase/GemPurchaseRewardContext.h")

namespace wrenfall {

class BlueprintEntryContext;
class BlueprintsContext;
class GemPurchaseRewardContext;
class IAPPopupContext;
struct BlueprintTemplate;

/// What a row keeps of its core factory: the workshop loads its factories anew at a level-up, and the row may outlive
/// them by a frame.
struct BlueprintFactory {
    QString Name;
    QString Icon;
    bool Optional = false;
    QStringList Tags;
};

/// A row's upgrade button: it upgrades in the chosen buy mode, and reprices when the mode changes.
class LevelBuyContext final : public MultiBuyContext {
public:
    explicit LevelBuyContext(BlueprintEntryContext& row) : row(row) {}

    void OnClick() override;

private:
    void onBuyModeChanged() override;

    BlueprintEntryContext& row;
};

/// One row of the blueprints screen: a blueprint of a core product, the teaser of a product without one, or one of the
/// screen's two shared rows (the "???" of an incomplete set and the preview of a merge).
class BlueprintEntryContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND_CHILD(MultiBuyContext, BuyContext)
    BOUND(QString, Name)
    BOUND(QString, Icon)
    /// In Roman numerals.
    BOUND(QString, Stage)
    /// -1 for a teaser and for the "???".
    BOUND(int, UpgradeLevel, 0)
    /// Revenue and score now, joined by "/".
    BOUND(QString, CurrentRevenue)
    /// Revenue and score after the buy mode's levels.
    BOUND(QString, UpgradedRevenue)
    BOUND(QString, Score)
    /// Levels that the buy mode's price pays for.
    BOUND(int, UpgradeAmount, 0)
    /// Lore, for the buy mode's levels.
    BOUND(double, UpgradePrice, 0)
    BOUND(bool, SplitAvailable, false)
    BOUND(bool, MergeAvailable, false)
    BOUND(bool, UpgradeAvailable, false)
    /// Pulses when an upgrade is refused.
    BOUND(bool, UpgradeFailColor, false)
    BOUND(bool, EquippedForWorkshop, false)
    BOUND(bool, IsSelected, false)
    /// The product has another blueprint: the last one is never sold.
    BOUND(bool, CanSell, false)
    BOUND(bool, ShowConfirmSell, false)
    BOUND(bool, ShowConfirmSplit, false)
    BOUND(bool, HighlightForMerge, false)
    BOUND(bool, SelectedForSell, false)
    BOUND(bool, IsDefaultMode, true)
    /// Only spare blueprints of stage 1 at level 1 go into a sale of several.
    BOUND(bool, CanBeSelectedForSell, false)
    BOUND(int, SellReward, 0)
    /// A phrase key, or none.
    BOUND(QString, TeaserText)
    BOUND(QColor, IconColor, QColor(Qt::white))
    BOUND_CHILD(GemPurchaseRewardContext, SplitContext)

public:
    /// A row without a blueprint is a teaser; one without a factory either is a shared row of the screen.
    BlueprintEntryContext(BlueprintsContext& screen, std::shared_ptr<BlueprintTemplate> blueprint,
                          std::optional<BlueprintFactory> factory, IAPPopupContext* iap);
    ~BlueprintEntryContext() override;

    /// None for teasers and the shared rows.
    QString Id;
    const std::shared_ptr<BlueprintTemplate> Template;
    const std::optional<BlueprintFactory> Factory;

    void Update(float elapsed);
    void UpdatePricesForMode(wrenfall::MultiBuyHelper::BuyMode mode);
    int BlueprintStage() const;

    Q_INVOKABLE void Select();
    Q_INVOKABLE void Upgrade();
    /// The first press asks.
    Q_INVOKABLE void Sell();
    Q_INVOKABLE void Merge();
    /// The first press asks.
    Q_INVOKABLE void Split();

private:
    void SetUpTeaser();
    void UpdateLevel();

    BlueprintsContext& screen;
    /// -1, so that the first update prices the row.
    qint64 lorePricedAgainst = -1;
    int amount = -1;
    int premiumVersion = -1;
    Subscription languageChanges;
};

} // namespace wrenfall
