#pragma once

#include "engine/Event.h"
#include "engine/binding/Context.h"

#include <QColor>

namespace wrenfall {

class FactoryModel;
class GameModel;
class GameViewContext;

/// The running cycle of one factory, the state of its inputs, and the tap that speeds it up.
class FactoryProductionContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    static constexpr int CLICKS_TO_HIDE_FINGER = 20;
    static constexpr QColor MISSING_RESOURCE_COLOR{222, 59, 30};
    /// The supplier makes less than its consumers need.
    static constexpr QColor SOON_MISSING_RESOURCE_COLOR{255, 152, 0};
    static constexpr QColor AVAILABLE_RESOURCE_COLOR{144, 221, 44};

    /// Units per cycle.
    BOUND(double, ProductAmount, 0)
    BOUND(float, Progress, 1)
    /// The units that the next tap adds to this cycle.
    BOUND(double, AdditionalAmountOnSpeedup, 0)
    /// What a tap would do; kept current only while the pointer is over the button.
    BOUND(QString, SpeedupEffect)
    BOUND(bool, ProductionDisabled, false)
    BOUND(bool, ShowSpeedupFinger, false)

    // The two inputs. A supplier's progress and effect are mirrored only while this factory is selected.
    BOUND(double, LeftAmount, 0)
    BOUND(float, LeftProgress, 1)
    BOUND(QString, LeftSpeedupEffect)
    BOUND(bool, LeftResourceMissing, false)
    BOUND(QColor, LeftLineColor, AVAILABLE_RESOURCE_COLOR)
    BOUND(bool, FlashLeftResource, false)
    BOUND(bool, ShowLeftSpeedupFinger, false)

    BOUND(double, RightAmount, 0)
    BOUND(float, RightProgress, 1)
    BOUND(QString, RightSpeedupEffect)
    BOUND(bool, RightResourceMissing, false)
    BOUND(QColor, RightLineColor, AVAILABLE_RESOURCE_COLOR)
    BOUND(bool, FlashRightResource, false)
    BOUND(bool, ShowRightSpeedupFinger, false)

public:
    /// Links up with the suppliers whose units `parentView` already has.
    FactoryProductionContext(GameModel& gameModel, FactoryModel& model, GameViewContext& parentView);

    FactoryModel& Model;
    /// A line's colour has changed since the board last drew it.
    bool ColorDirty = false;

    void Update(float elapsed);

    Q_INVOKABLE void OnSpeedup();
    Q_INVOKABLE void OnSpeedupLeft() { SpeedUpSupplier(leftProduction); }
    Q_INVOKABLE void OnSpeedupRight() { SpeedUpSupplier(rightProduction); }
    Q_INVOKABLE void OnProductionDisabledToggled();

    Q_INVOKABLE void OnEnterForSpeedUp() { SetHovered(this, true); }
    Q_INVOKABLE void OnLeaveForSpeedUp() { SetHovered(this, false); }
    Q_INVOKABLE void OnEnterLeftForSpeedUp() { SetHovered(leftProduction, true); }
    Q_INVOKABLE void OnLeaveLeftForSpeedUp() { SetHovered(leftProduction, false); }
    Q_INVOKABLE void OnEnterRightForSpeedUp() { SetHovered(rightProduction, true); }
    Q_INVOKABLE void OnLeaveRightForSpeedUp() { SetHovered(rightProduction, false); }

private:
    static void SetHovered(FactoryProductionContext* panel, bool isHovered);

    FactoryProductionContext* PanelOf(const FactoryModel* supplier) const;
    bool IsSelected() const;
    bool IsInputMissing() const { return LeftResourceMissing || RightResourceMissing; }

    void RefreshLine(const FactoryModel* supplier, bool isMissing, QProperty<QColor>& lineColor);
    void RefreshProgress();
    void RefreshFingers();
    void RefreshSpeedupEffect();
    void RefreshAmounts();
    void SpeedUpSupplier(FactoryProductionContext* supplier);

    GameModel& gameModel;
    GameViewContext& parentView;
    FactoryProductionContext* const leftProduction;
    FactoryProductionContext* const rightProduction;
    /// `Progress` has been set since the factory was last not built.
    bool showsProgress = false;
    int level = -1;
    int clicksThisSession = 0;
    /// Seconds for which the factory has been selected without a tap.
    float selectedIdleTime = 0;
    bool mouseOverButton = false;
    /// `SpeedupEffect` says that the factory is not built, in the language in use.
    bool saysNotBuilt = false;
    QString builder;
    Subscription languageChanges;
};

} // namespace wrenfall
