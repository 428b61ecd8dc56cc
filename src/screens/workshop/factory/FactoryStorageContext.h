#pragma once

#include "engine/Event.h"
#include "screens/workshop/buying/MultiBuyContext.h"

namespace wrenfall {

class FactoryModel;
class GameModel;

/// The stock of one factory, its vendors, and where each cycle's output goes.
class FactoryStorageContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    /// No count equals it, so the next update builds every text.
    static constexpr double NOT_SHOWN = std::numeric_limits<double>::max();

    BOUND(double, Amount, 0)
    /// Of one unit that the player sells.
    BOUND(double, Price, 0)
    BOUND(QString, PriceAsString)
    BOUND(double, SellAllPrice, 0)

    BOUND_CHILD(MultiBuyContext, IncContext)
    BOUND_CHILD(MultiBuyContext, DecContext)
    BOUND(int, PlacedVendors, 0)
    /// One vendor fewer would sell just as much.
    BOUND(bool, TooManyVendors, false)
    BOUND(bool, VendorsSellFromStorage, true)
    BOUND(double, VendorRevenuePerCycle, 0)

    // Units per cycle: as texts, and as the numbers from which those were built.
    BOUND(QString, SoldToMarket)
    BOUND(QString, NeededAsResource)
    BOUND(QString, AddedToStorage)
    /// What the figures in brackets are, while the vendors also sell out of storage; empty otherwise.
    BOUND(QString, FlowNote)
    BOUND(double, SoldToMarketAmount, NOT_SHOWN)
    BOUND(double, NeededForProductionAmount, NOT_SHOWN)
    BOUND(double, AddedToStorageAmount, NOT_SHOWN)
    BOUND(double, SoldFromStorageAmount, NOT_SHOWN)

public:
    FactoryStorageContext(GameModel& gameModel, FactoryModel& model);

    FactoryModel& Model;

    void Update(float elapsed);

    /// Sells the whole stock.
    Q_INVOKABLE void Sell();
    void IncreaseVendors(BuyMode mode);
    void DecreaseVendors(BuyMode mode);
    Q_INVOKABLE void QuicklyIncreaseVendors() { IncreaseVendors(MultiBuyHelper::GetBuyModeFromKeys()); }
    Q_INVOKABLE void QuicklyDecreaseVendors() { DecreaseVendors(MultiBuyHelper::GetBuyModeFromKeys()); }
    Q_INVOKABLE void OnVendorSellStorageToggled();

private:
    void RefreshStock();
    void RefreshFlowTexts();
    void RefreshVendors();

    GameModel& gameModel;
    Subscription languageChanges;
};

} // namespace wrenfall
