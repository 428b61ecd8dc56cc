#pragma once

#include "engine/Event.h"
#include "engine/binding/Context.h"

#include <QColor>

#include <optional>

namespace wrenfall {

class FactoryModel;
class GameModel;
class GameViewContext;
class ResearchContext;

/// One product in the research list: its recipe, how far its research has got, and what building it costs.
class ResearchEntry : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    static constexpr QColor ACTIVE_COLOR{255, 234, 0};

    // The recipe. An input that it does not have has no sprites.
    BOUND(QString, Name)
    BOUND(QString, ProductIcon)
    BOUND(QString, ProductBackground)
    BOUND(QString, ProductAmount)
    BOUND(QString, LeftIcon)
    BOUND(QString, LeftBackground)
    BOUND(QString, LeftAmount)
    BOUND(QString, RightIcon)
    BOUND(QString, RightBackground)
    BOUND(QString, RightAmount)

    /// Its research can be started.
    BOUND(bool, IsVisible, false)
    BOUND(bool, IsActiveResearch, false)
    BOUND(bool, IsDeployable, false)
    /// The auto-builder is saving up for it, or adding levels to it.
    BOUND(bool, IsAutoBuild, false)
    /// The phrase "Inactive", "Active" or "Ready".
    BOUND(QString, CurrentStateText)
    BOUND(QString, ButtonImage)

    BOUND(QString, ResearchNeeded)
    BOUND(QString, ResearchRemaining)
    BOUND(QString, ResearchTimeRemaining)
    BOUND(float, ResearchPercent, 0)
    BOUND(QString, AutoBuildTimeRemaining)
    BOUND(bool, ShowSlider, false)
    BOUND(float, SliderValue, 0)
    BOUND(QColor, SliderColor)

    BOUND(double, DeployPrice, 0)
    BOUND(bool, HasEnoughMoney, true)
    BOUND(bool, FlashNotEnoughMoney, false)
    /// Also true where blueprints play no part: in an event, and for a guest.
    BOUND(bool, HasBlueprint, true)
    /// Set aside: research passes it over.
    BOUND(bool, Minimized, false)
    BOUND(bool, IsNotFirstProduct, false)

public:
    ResearchEntry(ResearchContext& owner, GameModel& workshop, FactoryModel& factory);

    FactoryModel& Factory;

    /// Whenever it enters the list.
    void Fill(bool isAutoBuildTarget);
    /// In every frame that it is listed.
    void Refresh(const GameViewContext& view, bool isAutoBuildTarget);

    Q_INVOKABLE void OnButtonClicked();
    Q_INVOKABLE void OnSelect();
    Q_INVOKABLE void OnShowBlueprint();
    Q_INVOKABLE void OnEnabledChanged();

private:
    void FillRecipe();
    void RefreshState();
    void RefreshResearchProgress();
    void RefreshAutoBuildEstimate(double revenuePerMinute);
    void ShowState(const QString& state, const QString& buttonImage);
    void Deploy();

    /// What the research texts were written for: the amount as shown, and whole seconds.
    struct ShownProgress {
        double Amount;
        int Seconds;
        bool operator==(const ShownProgress&) const = default;
    };

    ResearchContext& owner;
    GameModel& workshop;
    std::optional<ShownProgress> shownProgress;
    Subscription languageChanges;
};

} // namespace wrenfall
