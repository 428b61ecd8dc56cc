#include "screens/workshop/board/DraggableFactory.h"

#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/board/BoardContext.h"
#include "screens/workshop/board/BoardGrid.h"
#include "screens/workshop/board/BoardUnitBaseContext.h"
#include "screens/workshop/board/camera/DraggableBoard.h"
#include "screens/workshop/board/lines/ProductionUnitPath.h"

namespace wrenfall {

DraggableFactory::DraggableFactory(BoardUnitBaseContext& unit, BoardContext& board) : Unit(unit), board(board)
{
    Path.Emplace(*this, board);
}

void DraggableFactory::Update()
{
    const bool isVisible = Unit.IsOrBecomesVisible();
    if (isVisible == IsOnBoard && contextVersion == Unit.Version)
        return;
    if (isVisible && !IsOnBoard)
        Order = board.NextOrder();
    SetUp();
    IsOnBoard = isVisible;
}

void DraggableFactory::SetUp()
{
    // The board's first look finds the units that the saved view was left on; a unit that appears later is news.
    const bool isNews = contextVersion >= 0 && !IsOnBoard;
    contextVersion = Unit.Version;
    const bool isVisible = Unit.IsOrBecomesVisible();
    if (BoardGrid::IsPlaced(Unit.Position)) {
        Place = BoardGrid::Clamp(Unit.Position, Unit.Diameter);
        // Built again at its place from before the level-up, which the view may have left since. The view goes to it
        // only from a board that would otherwise look empty: the factories that auto-build puts back one by one, or an
        // expedition that comes by its clock, leave alone a view that shows the player's work.
        if (isVisible && isNews && !board.ShowsAnyBut(*this))
            board.Camera()->BringIntoView(Footprint());
    } else if (isVisible) {
        Place = board.FirstPlace(*this);
        // Without room in view it lands beyond an edge, and the view follows it there.
        board.Camera()->BringIntoView(Footprint());
    }
    if (isVisible)
        Unit.OnPositionChanged(Place);
}

void DraggableFactory::Cull(const QRectF& view) { IsInView = IsOnBoard && (IsDragged || view.contains(Place)); }

void DraggableFactory::OnPress(QPointF pointer)
{
    Order = board.NextOrder();
    grip = Place.value() - pointer;
}

void DraggableFactory::OnDrag(QPointF pointer)
{
    IsDragged = true;
    Place = pointer + grip;
    Unit.GameView.Deselect();
    if (const QPointF landing = LandingPoint(); landing != Unit.Position.value())
        Unit.OnPositionChanged(landing);
}

void DraggableFactory::OnEndDrag()
{
    if (!IsDragged)
        return;
    Place = LandingPoint();
    IsDragged = false;
}

QRectF DraggableFactory::Footprint() const { return BoardGrid::Footprint(Place, Unit.Diameter); }

QPointF DraggableFactory::LandingPoint() const { return BoardGrid::Clamp(BoardGrid::Snap(Place), Unit.Diameter); }

IWaitForView* DraggableFactory::ViewModel() const { return &Unit; }

} // namespace wrenfall

#include "moc_DraggableFactory.cpp"
