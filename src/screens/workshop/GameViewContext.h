#pragma once

#include "engine/binding/Collection.h"
#include "engine/binding/Context.h"
#include "model/factory/SettledIncome.h"

#include <QColor>

#include <optional>
#include <vector>

Q_MOC_INCLUDE("screens/shop/speed/BonusSelectionContext.h")
Q_MOC_INCLUDE("screens/workshop/board/BoardContext.h")
Q_MOC_INCLUDE("screens/workshop/money/ResourceTransporterContext.h")
Q_MOC_INCLUDE("screens/workshop/board/BoardUnitBaseContext.h")
Q_MOC_INCLUDE("screens/workshop/FTUEContext.h")
Q_MOC_INCLUDE("screens/workshop/levelup/MoveAlongContext.h")
Q_MOC_INCLUDE("screens/workshop/offline/OfflinePopupContext.h")
Q_MOC_INCLUDE("screens/workshop/money/MoneyContext.h")
Q_MOC_INCLUDE("screens/workshop/PopupContext.h")
Q_MOC_INCLUDE("screens/workshop/side/AutoBuildContext.h")
Q_MOC_INCLUDE("screens/workshop/side/MultiplierContext.h")
Q_MOC_INCLUDE("screens/workshop/side/ResearchContext.h")
Q_MOC_INCLUDE("screens/workshop/side/VendorContext.h")
Q_MOC_INCLUDE("screens/meta/achievements/AchievementsContext.h")
Q_MOC_INCLUDE("screens/meta/achievements/TrophiesContext.h")
Q_MOC_INCLUDE("screens/workshop/worldmap/WorldmapContext.h")

namespace wrenfall {

class AchievementsContext;
class AutoBuildContext;
class BoardContext;
class BonusSelectionContext;
class BoardUnitBaseContext;
class ExpeditionUnitContext;
class FactoryBaseContext;
class FTUEContext;
class GameModel;
class MoneyContext;
class MoveAlongContext;
class MultiplierContext;
class OfflinePopupContext;
class PopupContext;
class ResearchContext;
class ResourceTransporterContext;
class TrophiesContext;
class VendorContext;
class WorldmapContext;

/// One workshop's screen: its board and everything around it.
class GameViewContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    const std::shared_ptr<GameModel> Model;

    BOUND(QString, Version)
    BOUND(QColor, HudPrimaryColor)
    BOUND(QColor, HudSecondaryColor)
    BOUND(QColor, BoardColor)
    /// Where the drawings of this workshop's products lie.
    BOUND(QString, BundleName)
    /// Only layouts read and write it.
    BOUND(int, BuildMode, -1)
    /// The open tab of the side panel, or none.
    BOUND_WITH_SETTER(QString, SidePanelTab)
    /// Raised when the game turns the side panel to a tab of its own accord: a folded panel unfolds, so that it shows.
    BOUND(bool, RevealSidePanel, false)

    /// Both in the model's order.
    BOUND_LIST(FactoryBaseContext, FactoryContexts)
    BOUND_LIST(ExpeditionUnitContext, ExpeditionContexts)
    /// No factory is built, as after a level-up: the first build is all that asks for the player.
    BOUND(bool, BoardIsEmpty, false)
    /// The selected board unit, or none.
    BOUND(wrenfall::BoardUnitBaseContext*, SelectedFactoryContext, nullptr)
    BOUND_CHILD(BoardContext, Board)
    BOUND_CHILD(ResourceTransporterContext, TransporterContext)
    BOUND(double, VendorRevenuePerMinute, 0)
    /// What the vendors keep earning once no stock is left to sell: the income that the workshop shows.
    BOUND(double, SettledIncomePerMinute, 0)
    BOUND_CHILD(MoneyContext, VisibleMoney)
    BOUND_CHILD(AutoBuildContext, AutoBuildContext)
    BOUND_CHILD(VendorContext, VendorContext)
    BOUND_CHILD(ResearchContext, ResearchContext)
    BOUND_CHILD(BonusSelectionContext, BonusSelectionContext)
    BOUND_CHILD(MultiplierContext, MultiplierContext)
    BOUND_CHILD(OfflinePopupContext, OfflinePopupContext)
    /// The level-up screen.
    BOUND_CHILD(MoveAlongContext, MoveAlongContext)
    BOUND_CHILD(PopupContext, PopupContext)
    BOUND_CHILD(WorldmapContext, WorldmapContext)
    BOUND_CHILD(FTUEContext, FTUEContext)
    /// Built anew after a change of language.
    BOUND_CHILD(AchievementsContext, AchievementsContext)
    /// The core workshop's, which the event workshop shows too.
    BOUND(wrenfall::TrophiesContext*, TrophiesContext, nullptr)

public:
    explicit GameViewContext(std::shared_ptr<GameModel> model);

    /// Does nothing while the blueprints are shown.
    void Update(float elapsed);
    void SetSidePanelTab(const QString& tab);
    /// Turns the side panel to the tab and unfolds it.
    Q_INVOKABLE void ShowSidePanel(const QString& tab);
    /// An event for freedom flies its colours on the board.
    bool IsUkraineMode() const;

    /// None deselects. A unit that is hidden, and not a factory that is ready to be built, is refused.
    void Select(BoardUnitBaseContext* unit);
    void Select(int index);
    /// An unknown product deselects.
    void Select(const QString& factoryName);
    bool HasSelection() const { return SelectedFactoryContext.value() != nullptr; }
    Q_INVOKABLE void Deselect() { SelectedFactoryContext = nullptr; }
    /// Leaves the board quiet: nothing is selected, and nothing flies.
    void Disable();
    /// Its workshop's page is the one on show, not covered by another tab.
    bool ShowsBoard() const;
    /// Brings the factories and the pieces of a board that was hidden for a frame or more up to date before its first
    /// frame on show.
    void ShowBoardAsItStands();
    /// Moves the factories to where the model has them now.
    void ReloadPositions();
    /// The model has taken over a server copy.
    void OnModelReplaced();
    /// After a change of language.
    void RecreateAchievementsContext();

    /// Rises whenever a factory's unit has been moved by its model (its `Version`), so that the board need not ask
    /// each.
    int FactoryVersions = 0;

private:
    void ChooseLook();
    void BuildBoard();
    void BuildPanels();
    void UpdateUnits(float elapsed);
    void StepFactories(float elapsed);
    void UpdatePanels(float elapsed);
    void UpdateMoney(float elapsed);
    void CycleBoardColor(float elapsed);

    /// Seconds into the cycle of the two colours.
    float boardColorTimer = 0;
    /// Only the core workshop's view has trophies of its own.
    Child<wrenfall::TrophiesContext> ownTrophies;
    double timeWarpRevenuePerMinute = 0;
    SettledIncomeCache settledIncome;
    /// Its factories have missed a frame behind another tab.
    bool boardRested = false;
    /// The factories that step in every frame: those built at the last change of a level.
    std::vector<FactoryBaseContext*> builtFactories;
    /// The workshop's `LevelChanges` when they were picked.
    std::optional<quint64> builtAtLevelChanges;
};

} // namespace wrenfall
