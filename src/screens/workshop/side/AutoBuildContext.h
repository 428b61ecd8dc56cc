#pragma once

#include "engine/binding/Context.h"

#include <QColor>

namespace wrenfall {

class AutoBuildManager;
class GameModel;
class GameViewContext;

/// The auto-builder's switch, what it builds next, and the news of what it has built.
class AutoBuildContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    static inline const QColor NO_MONEY_COLOR = QColor::fromRgbF(1, 0, 0, 0.5);
    static inline const QColor ENOUGH_MONEY_COLOR = QColor::fromRgbF(0, 1, 0, 0.5);

    BOUND_WITH_SETTER(bool, Enabled, false)
    /// A product's name and its sprite; empty when nothing is left to build.
    BOUND(QString, NextBuild)
    BOUND(QString, NextBuildIcon)
    /// From 0 to 1 between two purchases.
    BOUND(float, PurchaseProgress, 0)
    BOUND(QColor, FactoryTextColor)

public:
    AutoBuildContext(GameModel& model, GameViewContext& parentContext);

    AutoBuildManager& Model;

    void Update(float elapsed);
    /// Also restarts the timer.
    void SetEnabled(bool isEnabled);
    Q_INVOKABLE void OnEnabledChanged() { SetEnabled(!Enabled); }

private:
    void ShowNextBuild();
    void AnnounceBuilds();

    GameViewContext& parentContext;
};

} // namespace wrenfall
