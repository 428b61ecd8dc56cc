#include "backend/game/Visit.h"
#include "hub/PlatformManager.h"
#include "meta/MetaManager.h"
#include "model/GameModel.h"
#include "model/factory/FactoryModel.h"
#include "screens/meta/MetaContext.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/board/BoardContext.h"
#include "screens/workshop/board/DraggableFactory.h"
#include "screens/workshop/board/FactoryBaseContext.h"
#include "screens/workshop/board/camera/DraggableBoard.h"
#include "screens/workshop/board/selection/FactorySelectedAnimation.h"
#include "screens/workshop/levelup/MoveAlongContext.h"
#include "shell/Ingame.h"
#include "support/TestGame.h"

#include <QLineF>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace wrenfall {
namespace {

/// The small window's view between its bars, with the side panel, the shop's items and the offers in the corner over
/// it, and as the tutorial's words reach up over its foot.
constexpr QSizeF VIEWPORT{800, 368};
constexpr QMarginsF COVERED{335, 80, 80, 40};
constexpr double TOP_WIDTH = 232;

/// The workshop's board as the small window shows it, with the panel that opens for a selected unit.
class BoardViewTest : public testing::Test, public TestGame {
protected:
    BoardViewTest()
    {
        PlayAs({.Level = 3, .Factories = {{"Wood", 5}, {"Club", 3}}});
        screen.setSize(VIEWPORT);
        Camera().SetScreen(screen, COVERED, TOP_WIDTH);
        // It follows the frames and the camera of the game just started.
        panel.emplace(&screen);
        panel->setSize({300, 200});
        Pass(0.5);
    }

    static DraggableBoard& Camera() { return *DraggableBoard::Instance; }
    static GameViewContext& View() { return Ingame::Instance->ActiveView(); }
    static const DraggableFactory& Piece(const char* name) { return *View().Board->Find(QString::fromLatin1(name)); }
    static BoardUnitBaseContext* Unit(const char* name)
    {
        return View().FactoryContexts.Find([&](const FactoryBaseContext& unit) { return unit.Name.value() == name; });
    }
    static QPointF Position() { return Camera().Camera().Position(); }

    /// Drags the bare board so that `board` comes under `screenPoint`.
    static void PanTo(QPointF board, QPointF screenPoint)
    {
        const std::array from{Camera().Camera().ToScreen(board)};
        const std::array to{screenPoint};
        Camera().OnTouches(from);
        Camera().OnTouches(to);
        Camera().OnTouches({});
    }

    /// Builds a factory, and lets the board place it.
    void Build(const char* name)
    {
        Ingame::Instance->GameModel->GetFactory(QString::fromLatin1(name))->SetLevel(1);
        Frame();
    }

    /// The panel of the wood opens and moves the view, since the wood lies under the side panel.
    QPointF OpenWoodPanel()
    {
        PanTo(Piece("Wood").Place, {100, VIEWPORT.height() / 2});
        const QPointF before = Position();
        panel->SetUnit(Unit("Wood"));
        Pass(1);
        EXPECT_GT(QLineF(before, Position()).length(), 100) << "the panel did not move the view";
        return before;
    }

    /// Whether all of a unit shows in the view as it stands, and nothing over the board covers any of it. Screen points
    /// count upward: the band of the offers lies below the viewport's height, the tutorial's words above 0.
    static bool IsSeenWhole(const DraggableFactory& piece)
    {
        const double width = VIEWPORT.width();
        const double height = VIEWPORT.height();
        const std::array covers{
            QRectF(0, 0, COVERED.left(), height),
            QRectF(width - COVERED.right(), 0, COVERED.right(), height),
            QRectF(width - TOP_WIDTH, height - COVERED.top(), TOP_WIDTH, COVERED.top()),
            QRectF(0, 0, width, COVERED.bottom()),
        };
        const BoardCamera& camera = Camera().Camera();
        // An edge that the view brought to a cover's edge touches it, whatever the rounding.
        const QRectF outline = piece.Footprint().adjusted(0.01, 0.01, -0.01, -0.01);
        const auto isCovering = [&](const QRectF& cover) { return camera.ToBoard(cover).intersects(outline); };
        return camera.ToBoard(QRectF({}, VIEWPORT)).contains(outline) && std::ranges::none_of(covers, isCovering);
    }

    QQuickItem screen;
    std::optional<FactorySelectedAnimation> panel;
};

// A unit built while a panel has moved the view lands where the view comes back to once the panel closes, and that
// view is still the one the player left.
TEST_F(BoardViewTest, AUnitBuiltWhileAPanelIsOpenLandsInTheViewThatComesBack)
{
    const QPointF before = OpenWoodPanel();
    Build("Arrows");
    panel->SetUnit(nullptr);
    Pass(1);

    EXPECT_LT(QLineF(Position(), before).length(), 0.01) << "the view did not come back to where the player left it";
    EXPECT_TRUE(IsSeenWhole(Piece("Arrows")));
}

// A panel opened while the view still glides back from another's: once it closes, the view is where the player left
// it, not where the glide stood.
TEST_F(BoardViewTest, APanelOpenedDuringTheGlideBackReturnsToThePlayersView)
{
    const QPointF before = OpenWoodPanel();
    const QPointF moved = Position();
    panel->SetUnit(nullptr);
    Frame();
    Frame();
    ASSERT_GT(QLineF(Position(), moved).length(), 0.01) << "the glide back has not begun";
    ASSERT_GT(QLineF(Position(), before).length(), 1) << "the glide back is over";

    panel->SetUnit(Unit("Wood"));
    Pass(1);
    panel->SetUnit(nullptr);
    Pass(1);
    EXPECT_LT(QLineF(Position(), before).length(), 0.01);
}

// New units fill what nothing covers, then lie beyond the view's edges, which the view follows: none ever lands under
// the tutorial's words along the foot, or under the panel and the shop's controls.
TEST_F(BoardViewTest, NewUnitsNeverLandUnderTheTutorialsWordsOrTheBoardsControls)
{
    for (const char* name : {"Arrows", "Bow", "Rawhide", "Leather", "Boots", "Quiver", "Wooden Shield", "Copper Ore",
                             "Leather Armor", "Clay"}) {
        SCOPED_TRACE(name);
        Build(name);
        Pass(1);
        EXPECT_TRUE(IsSeenWhole(Piece(name)));
    }
}

// The view follows the newest factories away from the first ones. After a level-up the wood is built again at its old
// place: the view goes back to it, and the player does not face an empty board.
TEST_F(BoardViewTest, AfterALevelUpTheViewFindsTheWoodBuiltAgain)
{
    PlayAs({.Level = 3, .Money = 1e8, .Factories = {{"Wood", 20}, {"Club", 10}, {"Arrows", 5}}});
    Camera().SetScreen(screen, COVERED, TOP_WIDTH);
    Pass(0.5);
    PanTo(Piece("Wood").Place, {560, -150});
    ASSERT_FALSE(IsSeenWhole(Piece("Wood")));
    // The server holds a rolled reward, as after the roll.
    Server.Edit(PlatformManager::Instance->UserId(), [](const auto& visit) { visit.Player.CoreGame.RewardIndex = 10; });
    bool isRefreshed = false;
    MetaManager::Instance->Refresh([&](bool) { isRefreshed = true; });
    ASSERT_TRUE(PassUntil([&] { return isRefreshed; }));
    MoveAlongContext& levelUp = *View().MoveAlongContext;
    levelUp.OnTakeReward();
    levelUp.ExecuteLevelup(false, false, false);
    ASSERT_TRUE(PassUntil([] { return !Ingame::Instance->MetaContext->TransactionInProgress; }));
    Pass(1);
    ASSERT_EQ(Ingame::Instance->GameModel->Score.Level(), 4);

    Build("Wood");
    Pass(1);
    EXPECT_TRUE(IsSeenWhole(Piece("Wood")));
    // While the player's work shows, the next factory built again beyond the edge, as auto-build puts them back one by
    // one, leaves the view alone.
    const bool isClubRight = Piece("Club").Place.value().x() > Piece("Wood").Place.value().x();
    PanTo(Piece("Wood").Place, {isClubRight ? 660.0 : 400.0, 200});
    ASSERT_TRUE(IsSeenWhole(Piece("Wood")));
    ASSERT_FALSE(IsSeenWhole(Piece("Club")));
    const QPointF watched = Position();
    Build("Club");
    Pass(1);
    EXPECT_LT(QLineF(Position(), watched).length(), 0.01);
    // A restart finds the wood where the saved view shows it, and leaves that view as it was.
    PanTo(Piece("Wood").Place, {560, -150});
    const QPointF saved = Position();
    Restart(0);
    Camera().SetScreen(screen, COVERED, TOP_WIDTH);
    Pass(1);
    EXPECT_LT(QLineF(Position(), saved).length(), 0.01);
}

} // namespace
} // namespace wrenfall
