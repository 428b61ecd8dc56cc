#pragma once

#include "engine/binding/Collection.h"
#include "screens/workshop/board/BoardUnitBaseContext.h"

#include <limits>

Q_MOC_INCLUDE("screens/workshop/factory/FactoryConstructionContext.h")
Q_MOC_INCLUDE("screens/workshop/factory/FactoryProductionContext.h")
Q_MOC_INCLUDE("screens/workshop/factory/FactoryStorageContext.h")

namespace wrenfall {

class FactoryConstructionContext;
class FactoryProductionContext;
class FactoryStorageContext;
class GameModel;
class ProductEntry;

/// One factory on the board: what it makes and from what, who takes its product, and the panels that it opens.
class FactoryBaseContext : public wrenfall::BoardUnitBaseContext {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND_CHILD(FactoryConstructionContext, ConstructionContext)
    BOUND_CHILD(FactoryProductionContext, ProductionContext)
    BOUND_CHILD(FactoryStorageContext, StorageContext)
    /// Its consumers.
    BOUND_LIST(ProductEntry, Products)
    BOUND(QString, Name)
    BOUND(QString, ProductIcon)
    BOUND(QString, ProductBackground)
    // Those of a side are empty without an input there.
    BOUND(QString, LeftResource)
    BOUND(QString, LeftName)
    BOUND(QString, LeftIcon)
    BOUND(QString, LeftBackground)
    BOUND(QString, RightResource)
    BOUND(QString, RightName)
    BOUND(QString, RightIcon)
    BOUND(QString, RightBackground)
    BOUND(bool, IsResearched, false)
    BOUND(bool, ShowVendor, false)
    BOUND(bool, HasConsumers, false)
    /// Its production is paused.
    BOUND(bool, InfoAvailable, false)
    /// A small display has room for only one of the two blocks at a time.
    BOUND(bool, HideStatsOrStorage, false)
    BOUND(bool, ShowStats, true)
    BOUND(bool, ShowStorage, true)
    /// For the layout's own use.
    BOUND(int, ActiveSetIndex, 0)

public:
    FactoryBaseContext(GameModel& gameModel, FactoryModel& model, GameViewContext& parentView);

    FactoryModel& Model;

    void Update(float elapsed, bool completeUpdate) override;
    bool IsOrBecomesVisible() const override;
    bool CanBeSelected() const override;
    QString TransportIdentifier() const override;
    /// Takes the position from the model again, after a preset or a server copy has changed it.
    void PosDirty();

    std::vector<const FactoryModel*> Suppliers() const override;
    QColor LineColor(int line) const override;
    QString LineMeaning(int line) const override;
    bool ColorDirty() const override;
    void SetColorDirty(bool dirty) override;
    /// What its vendors earned in a minute at its last update; it stays as it was while the factory is not built.
    double VendorRevenuePerMinute = 0;

    Q_INVOKABLE void OnToggleStatsStorage();
    Q_INVOKABLE void DeselectProductionUnit();
    Q_INVOKABLE void OnLeftSelected();
    Q_INVOKABLE void OnRightSelected();

private:
    void StorePosition(QPoint position) override;
    void DescribeProduct();
    void RefreshAll(float elapsed);
    void FitToDisplay();

    /// The model's level at the last update; below every level before the first.
    int shownLevel = std::numeric_limits<int>::min();
};

} // namespace wrenfall
