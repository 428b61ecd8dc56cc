#include "screens/workshop/board/selection/FactorySelectedAnimation.h"

#include "analytics/Tracking.h"
#include "engine/time/FrameLoop.h"
#include "model/GameModel.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/board/BoardContext.h"
#include "screens/workshop/board/BoardUnitBaseContext.h"
#include "screens/workshop/board/DraggableFactory.h"
#include "screens/workshop/board/camera/DraggableBoard.h"
#include "shell/Ingame.h"

namespace wrenfall {
namespace {

constexpr double MIN_SCALE = 0.001;

bool IsTutorial()
{
    const Ingame* ingame = Ingame::Instance;
    return ingame && ingame->CoreModel && !ingame->CoreModel->FTUEManager.FTUEProgressed();
}

} // namespace

FactorySelectedAnimation::FactorySelectedAnimation(QQuickItem* parent)
    : QQuickItem(parent), everyFrame(FrameLoop::Instance->EveryFrame([this](float) { Update(); }, FramePhase::Late))
{
    setScale(MIN_SCALE);
    // A switch to the other workshop closes the panel: the workshop left gets the view back before it is left.
    if (DraggableBoard* board = DraggableBoard::Instance)
        connect(board, &DraggableBoard::leavingWorkshop, this, &FactorySelectedAnimation::RestoreView);
}

BoardUnitBaseContext* FactorySelectedAnimation::Unit() const { return unit; }

void FactorySelectedAnimation::SetUnit(BoardUnitBaseContext* selected)
{
    if (selected == unit)
        return;
    KeepOrRestoreView(unit, selected);
    unit = selected;
    popOut.Kill();
    progress = 0;
    settledFor.reset();
    setScale(MIN_SCALE);
    if (unit && !Piece())
        Tracking::Manager().TrackException(u"FactorySelectedAnimation can't find TransportIdentifier in targets!"_s,
                                           false);
    emit unitChanged();
}

const DraggableFactory* FactorySelectedAnimation::Piece() const
{
    return unit->GameView.Board->Find(unit->TransportIdentifier());
}

void FactorySelectedAnimation::Update()
{
    RestoreView();
    if (!unit || !isVisible() || size().isEmpty())
        return;
    Settle();
    Draw();
}

PanelPlacement::Stage FactorySelectedAnimation::CurrentStage() const
{
    const DraggableBoard& board = *DraggableBoard::Instance;
    return {board.Camera(), board.FreeArea(), size(), IsTutorial()};
}

void FactorySelectedAnimation::Settle()
{
    const DraggableFactory* piece = Piece();
    if (piece && piece->IsDragged)
        return;
    std::optional<PanelPlacement::Unit> shown;
    if (piece && piece->IsOnBoard)
        shown = {piece->Place, static_cast<double>(unit->Diameter)};

    const PanelPlacement::Stage stage = CurrentStage();
    const Situation now{stage.FreeArea, stage.Panel, shown ? std::optional(shown->Place) : std::nullopt};
    const std::optional<Situation> before = std::exchange(settledFor, now);
    if (before == now)
        return;

    if (!before || before->FreeArea != now.FreeArea)
        anchor = PanelPlacement::Choose(stage, shown);
    if (!before)
        PopOut(anchor.Point);
    end = PanelPlacement::PanelArea(stage, anchor).center();
    if (shown)
        DraggableBoard::Instance->GlideTo(PanelPlacement::Reveal(stage, anchor, *shown).Position());
}

void FactorySelectedAnimation::KeepOrRestoreView(const BoardUnitBaseContext* from, const BoardUnitBaseContext* to)
{
    DraggableBoard* board = DraggableBoard::Instance;
    if (!board)
        return;
    // The view may still be on its way back from the last panel, or to a new unit: it comes back to where it heads.
    if (!from && to && !returnPending)
        board->ExpectReturn(board->SettledPosition());
    else if (from && !to)
        returnPending = true;
}

void FactorySelectedAnimation::RestoreView()
{
    DraggableBoard* board = DraggableBoard::Instance;
    // A press on the board closes the panel, and may go on as a pan: the view waits for the finger to lift.
    if (!returnPending || unit || !board || board->IsHeld())
        return;
    // The player moved the view since, or the other workshop is shown now: that view stays.
    if (const std::optional<QPointF> back = board->TakeReturn())
        board->GlideTo(*back);
    returnPending = false;
}

void FactorySelectedAnimation::PopOut(QPointF from)
{
    start = from;
    popOut.Append(Tweens::To(progress, 1.0, duration, Ease::InQuart));
}

void FactorySelectedAnimation::Draw()
{
    const QPointF middle = start + (end - start) * progress;
    const QPointF corner(middle.x() - width() / 2, parentItem()->height() - middle.y() - height() / 2);
    setPosition(corner.toPoint());
    setScale(std::max(progress.value(), MIN_SCALE));
}

} // namespace wrenfall

#include "moc_FactorySelectedAnimation.cpp"
