#include "screens/workshop/board/BoardContext.h"

#include "model/GameModel.h"
#include "model/records/Options.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/board/BoardGrid.h"
#include "screens/workshop/board/DraggableFactory.h"
#include "screens/workshop/board/FactoryBaseContext.h"
#include "screens/workshop/board/camera/DraggableBoard.h"
#include "screens/workshop/board/lines/ProductionUnitPath.h"
#include "screens/workshop/board/lines/SupplyLine.h"
#include "screens/workshop/board/selection/PanelPlacement.h"
#include "screens/workshop/expeditions/ExpeditionUnitContext.h"
#include "screens/workshop/money/AnimatedTransportItemsSetter.h"
#include "shell/Ingame.h"

namespace wrenfall {
namespace {

/// In board units: the radius of the largest piece, and some more for what a pan uncovers between two frames.
constexpr QMarginsF CULLING_MARGIN{80, 80, 80, 80};

} // namespace

BoardContext::BoardContext(GameViewContext& view) : view(view)
{
    const auto add = [this](BoardUnitBaseContext& unit) {
        piecesByIdentifier[unit.TransportIdentifier()] = &Pieces.Emplace(unit, *this);
    };
    for (FactoryBaseContext* factory : view.FactoryContexts)
        add(*factory);
    for (ExpeditionUnitContext* expedition : view.ExpeditionContexts)
        add(*expedition);
    // A drag moves a piece between two frames, and its lines with it.
    const auto moved = [this] { piecesMoved = true; };
    for (DraggableFactory* piece : Pieces) {
        moves.push_back(piece->Place.addNotifier(moved));
        moves.push_back(piece->IsOnBoard.addNotifier(moved));
        moves.push_back(piece->IsDragged.addNotifier(moved));
    }
}

void BoardContext::Activate()
{
    Camera()->ShowWorkshop(view.Model->GameType);
    for (DraggableFactory* piece : Pieces)
        AnimatedTransportItemsSetter::Instance->RegisterAsTarget(*piece);
}

void BoardContext::Update()
{
    ShowDependencies = Ingame::Instance->Options->ShowDependencies();
    // The factories come first among the pieces, and most of a late board's are not built: they are asked only after
    // a change that can concern them. The few expeditions come and go by their own clocks.
    const std::pair<quint64, int> units{view.Model->LevelChanges, view.FactoryVersions};
    const int factories = view.FactoryContexts.Count();
    for (int index = std::exchange(followedUnits, units) == units ? factories : 0; index < Pieces.Count(); ++index)
        Pieces[index]->Update();

    const BoardCamera& camera = Camera()->Camera();
    const QRectF inView = camera.ToBoard(QRectF({}, camera.Viewport())) + CULLING_MARGIN;
    const bool recull = std::exchange(piecesMoved, false) || inView != culledView;
    culledView = inView;
    bool linesMayHaveChanged = false;
    if (recull) {
        onBoard.clear();
        for (DraggableFactory* piece : Pieces) {
            piece->Cull(inView);
            linesMayHaveChanged |= piece->Path->Update(true);
            if (piece->IsOnBoard)
                onBoard.push_back(piece);
        }
    } else {
        // A piece that is not on the board shows no lines, and takes its own up when it comes back.
        for (DraggableFactory* piece : onBoard)
            linesMayHaveChanged |= piece->Path->Update(false);
    }
    // A line changes only where its path was made anew, recoloured or culled; in all other frames the last looks hold.
    if (linesMayHaveChanged)
        FollowLines();
}

void BoardContext::FollowLines()
{
    lineLooks.clear();
    for (const DraggableFactory* piece : Pieces) {
        for (const SupplyLine* line : piece->Path->Lines)
            lineLooks.push_back(
                {line->Start, line->Length, line->Angle, line->Color.value().rgba(), line->IsDrawn, line->IsHeld});
    }
    if (lineLooks != lastLineLooks) {
        LinesVersion = LinesVersion + 1;
        std::swap(lineLooks, lastLineLooks);
    }
}

bool BoardContext::ShowsAnyBut(const DraggableFactory& piece) const
{
    const DraggableBoard& camera = *Camera();
    for (const DraggableFactory* other : Pieces) {
        if (other != &piece && other->IsOnBoard && camera.ShowsWhole(other->Footprint()))
            return true;
    }
    return false;
}

QPointF BoardContext::FirstPlace(const DraggableFactory& newcomer) const
{
    // A factory that is not built keeps its place from before the level-up, and will want it back. An expedition
    // that is not under way has no place yet, whatever its unit holds.
    std::vector<QPointF> taken;
    for (const DraggableFactory* piece : Pieces) {
        const bool isPlaceless = piece->Unit.ExpeditionContext.value() && !piece->Unit.IsOrBecomesVisible();
        if (piece != &newcomer && !isPlaceless && BoardGrid::IsPlaced(piece->Unit.Position))
            taken.push_back(piece->Unit.Position);
    }
    // The tutorial shows the side panel and the shop's controls only later, and they must not cover the first
    // factories then.
    QRectF clear = Camera()->ClearArea();
    clear.setLeft(PanelPlacement::SIDE_PANEL_WIDTH);
    // An open panel may have moved the view for a while: the new unit belongs where the player looks once it closes.
    const BoardCamera camera = Camera()->SettledCamera();
    std::array<QRectF, 4> covers = Camera()->Covers();
    covers[0].setRight(PanelPlacement::SIDE_PANEL_WIDTH);
    for (QRectF& cover : covers)
        cover = camera.ToBoard(cover);
    return BoardGrid::FirstPlace(camera.ToBoard(QRectF({}, camera.Viewport())), camera.ToBoard(clear), covers,
                                 newcomer.Unit.Diameter, taken);
}

DraggableBoard* BoardContext::Camera() const { return DraggableBoard::Instance; }

FlyingIconPool* BoardContext::Flights() const { return &AnimatedTransportItemsSetter::Instance->Icons; }

} // namespace wrenfall

#include "moc_BoardContext.cpp"
