#pragma once

#include "engine/binding/Collection.h"
#include "engine/data/Dictionary.h"
#include "screens/workshop/board/BoardUnitBaseContext.h"

Q_MOC_INCLUDE("screens/shop/items/PremiumTabContextWrapper.h")

namespace wrenfall {

class ExpeditionModel;
class GameModel;
class NeedEntry;
class PremiumTabContextWrapper;

/// One expedition on the board: what it still needs, and which of its supply lines holds it up.
class ExpeditionUnitContext : public wrenfall::BoardUnitBaseContext {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// A phrase key.
    BOUND(QString, ExpeditionName, u"FameMission"_s)
    /// Towards the next collection, from 0 to 1.
    BOUND(float, Progress, 0)
    BOUND(bool, ProductionDisabled, false)
    BOUND(bool, IsCore, false)
    BOUND_LIST(NeedEntry, Needs)
    /// "Hide" when expeditions earn no favours.
    BOUND(QString, FriendTokensVariant)
    /// 0 when no rank will earn a favour.
    BOUND(int, NextFavorRank, 1)
    /// The time warps, valued by the time that they skip here.
    BOUND_CHILD(PremiumTabContextWrapper, TimeWarpContext)

public:
    static constexpr QColor FINISHED_COLOR{255, 255, 255, 77};
    /// The slowest need, or one that nothing produces.
    static constexpr QColor BOTTLENECK1_COLOR{25, 25, 25};
    static constexpr QColor BOTTLENECK2_COLOR{66, 66, 66};

    ExpeditionUnitContext(const GameModel& gameModel, ExpeditionModel& model, GameViewContext& parentView);
    ~ExpeditionUnitContext() override;

    ExpeditionModel& Model;
    /// By product.
    Dictionary<QColor> LineColors;

    void Update(float elapsed, bool completeUpdate) override;
    bool IsOrBecomesVisible() const override { return IsVisible; }
    QString TransportIdentifier() const override;

    std::vector<const FactoryModel*> Suppliers() const override;
    QColor LineColor(int line) const override;
    QString LineMeaning(int line) const override;
    bool TakesSupplies() const override { return !ProductionDisabled; }

    Q_INVOKABLE void OnProductionDisabledToggled();

private:
    void StorePosition(QPoint position) override;
    void FollowExistence();
    void InitNeedTypes();
    bool UpdateNeeds();
    NeedEntry* NeedOf(const QString& product) const;
    double SlowestNeedSeconds() const;
    void ColorLines(double maxTime);
    void UpdateTimeWarp(float elapsed, double maxTime);

    /// Seconds; none shown yet.
    double lastMaxTime = -1;
    /// `Progress` has been set since the expedition last came or went.
    bool showsProgress = false;
    /// The words of each line, in the order of `Suppliers`, as the needs last changed them.
    std::vector<QString> lineMeanings;
};

} // namespace wrenfall
