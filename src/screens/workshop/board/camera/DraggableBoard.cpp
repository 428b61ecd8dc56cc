/*
 * Holds the one camera over the board and moves it by gestures, glides and restored views. Each of
 * these ends in Publish, which refreshes the bound properties and saves the view under the current
 * game type. SetScreen has to report a size before anything is saved. The counter viewChanges ties
 * the parts together: a gesture or a switch of workshop raises it, and a position noted by
 * ExpectReturn holds only while it stays the same.
 */
#include "screens/workshop/board/camera/DraggableBoard.h"

#include "engine/Engine.h"
#include "model/GameTypes.h"
#include "model/records/Options.h"
#include "screens/workshop/board/selection/PanelPlacement.h"
#include "shell/Ingame.h"
#include "ui/canvas/DpCanvasScaler.h"

#include <QQuickItem>

#include <algorithm>

namespace wrenfall {
namespace {

constexpr float GLIDE_SECONDS = 0.3f;

// Null while no game is running, so callers have to test it.
Options* PlayerOptions() { return Ingame::Instance ? Ingame::Instance->Options.get() : nullptr; }

BoardCamera StartCamera(QSizeF viewport) { return {viewport, DpCanvasScaler::CurrentScaleFactor}; }

} // namespace

DraggableBoard::DraggableBoard()
    : camera(StartCamera(QSizeF(Engine::Instance->Display.Size) / DpCanvasScaler::CurrentScaleFactor)),
      covered(PanelPlacement::SIDE_PANEL_WIDTH, 0, 0, 0)
{
}

QRectF DraggableBoard::FreeArea() const { return QRectF({}, camera.Viewport()).adjusted(covered.left(), 0, 0, 0); }

// Screen points count upward, so the rectangle's top() is the view's lower edge.
QRectF DraggableBoard::ClearArea() const
{
    return QRectF({}, camera.Viewport()).adjusted(covered.left(), covered.bottom(), -covered.right(), -covered.top());
}

std::array<QRectF, 4> DraggableBoard::Covers() const
{
    const QSizeF view = camera.Viewport();
    // A band wider than the view is cut to it, so its left edge never falls below 0.
    const double topWidth = std::min(coveredTopWidth, view.width());
    return {QRectF(0, 0, covered.left(), view.height()),
            QRectF(view.width() - covered.right(), 0, covered.right(), view.height()),
            QRectF(view.width() - topWidth, view.height() - covered.top(), topWidth, covered.top()),
            QRectF(0, 0, view.width(), covered.bottom())};
}

QPointF DraggableBoard::BoardPointOf(const QQuickItem& item) const
{
    // The pointer is also null once the item that reported itself is destroyed.
    if (!screen)
        return camera.Position();
    const QPointF point = item.mapToItem(screen, item.boundingRect().center());
    return camera.ToBoard(QPointF(point.x(), screen->height() - point.y()));
}

void DraggableBoard::ShowWorkshop(const QString& gameType)
{
    if (!currentGameType.isNull() && gameType != currentGameType) {
        // What was to move the view of the workshop left moves it now, and that workshop keeps where it was headed.
        // The other workshop brings its own view: whatever waits to move the camera later must see that it has moved.
        emit leavingWorkshop();
        // The game type must still be the old one here, because Publish chooses by it which option
        // to write. The signal goes first, so that a glide started by a listener is completed too.
        glide.Complete();
        ++viewChanges;
    }
    glide.Kill();
    currentGameType = gameType;
    RestoreView();
}

void DraggableBoard::RestoreView()
{
    // The saved view is read before Publish runs, since Publish writes the camera's view into the
    // same option.
    if (const Options* options = PlayerOptions())
        camera.Restore(currentGameType == CORE_GAME ? options->WorkshopViewPos() : options->EventViewPos());
    Publish();
}

void DraggableBoard::SetScreen(const QQuickItem& item, const QMarginsF& nowCovered, double topWidth)
{
    screen = &item;
    coveredTopWidth = topWidth;
    const bool isCoverChanged = std::exchange(covered, nowCovered) != nowCovered;
    // The first report replaces the guessed camera. The flag is already set when RestoreView
    // publishes, so that view may be saved.
    if (!std::exchange(isMeasured, true)) {
        camera = StartCamera(item.size());
        camera.Reframe(item.size(), DpCanvasScaler::currentSliderValue, covered);
        RestoreView();
    } else if (item.size() != camera.Viewport() || isCoverChanged) {
        Reframe(item.size());
    }
    ClampAfterScale();
}

void DraggableBoard::ClampAfterScale()
{
    // The flag is cleared as it is read, so one change of scale reframes once.
    if (std::exchange(DpCanvasScaler::scaleChanged, false))
        Reframe(camera.Viewport());
}

void DraggableBoard::Reframe(QSizeF viewport)
{
    camera.Reframe(viewport, DpCanvasScaler::currentSliderValue, covered);
    Publish();
}

void DraggableBoard::OnTouches(std::span<const QPointF> touches)
{
    // A third finger is cut off here, so the count stays at two and a pinch goes on undisturbed.
    touches = touches.first(std::min<std::size_t>(touches.size(), 2));
    // A finger that comes or goes starts a new gesture.
    if (!touches.empty() && touches.size() == oldTouches.size()) {
        glide.Kill();
        ++viewChanges;
        if (touches.size() == 1)
            camera.Pan(oldTouches[0], touches[0]);
        else
            camera.Pinch({oldTouches[0], oldTouches[1]}, {touches[0], touches[1]});
        Publish();
    }
    // Stored even when nothing moved. When a second finger joins the first, this call only notes
    // both places, and the next one pinches from them.
    oldTouches.assign(touches.begin(), touches.end());
}

void DraggableBoard::OnZoom(double step, QPointF pointer)
{
    glide.Kill();
    ++viewChanges;
    camera.ZoomStep(step, pointer);
    Publish();
}

void DraggableBoard::GlideTo(QPointF position)
{
    // The start is captured once, so each step is reckoned from the same point: from 100 to 300, a
    // progress of 0.25 gives 150.
    const auto move = [this, start = camera.Position(), position](double progress) {
        camera.MoveTo(start + (position - start) * progress);
        Publish();
    };
    glide.Kill();
    glideTarget = position;
    // A glide leaves viewChanges alone, so a position noted by ExpectReturn stays valid through
    // it.
    if (position != camera.Position())
        glide.Append({GLIDE_SECONDS, Ease::InOutQuad, [move] { return move; }});
}

QPointF DraggableBoard::SettledPosition() const
{
    // A pending return goes before a running glide, as the view will be taken back from wherever
    // that glide leads.
    if (returnTo && viewChanges == changesAtReturn)
        return *returnTo;
    return glide.IsPlaying() ? glideTarget : camera.Position();
}

BoardCamera DraggableBoard::SettledCamera() const
{
    BoardCamera settled = camera;
    settled.MoveTo(SettledPosition());
    return settled;
}

void DraggableBoard::ExpectReturn(QPointF position)
{
    returnTo = position;
    changesAtReturn = viewChanges;
}

std::optional<QPointF> DraggableBoard::TakeReturn()
{
    // After a pan, pinch, zoom or switch the counters differ and the caller gets nothing. Either
    // way the position is forgotten, so it is handed out once at most.
    const std::optional<QPointF> back = viewChanges == changesAtReturn ? returnTo : std::nullopt;
    returnTo.reset();
    return back;
}

bool DraggableBoard::ShowsWhole(const QRectF& footprint) const
{
    const BoardCamera settled = SettledCamera();
    // Covers are screen rectangles, so they are turned into board units as the settled camera will
    // show them. Edges that merely meet do not count as covered.
    const auto isCovered = [&](const QRectF& cover) { return settled.ToBoard(cover).intersects(footprint); };
    return settled.ToBoard(QRectF({}, camera.Viewport())).contains(footprint)
        && std::ranges::none_of(Covers(), isCovered);
}

void DraggableBoard::BringIntoView(const QRectF& footprint)
{
    if (!isMeasured || ShowsWhole(footprint))
        return;
    const BoardCamera settled = SettledCamera();
    const QRectF clear = settled.ToBoard(ClearArea());
    // Along each axis: the least shift that brings both edges in, or the middle where the footprint is the wider.
    const auto shift = [](double low, double high, double clearLow, double clearHigh) {
        // A footprint from 0 to 100 against a clear part from 30 to 80 gives -5, which brings the
        // clear part to 25 to 75, around the same middle.
        if (high - low > clearHigh - clearLow)
            return (low + high - clearLow - clearHigh) / 2;
        // At most one term differs from 0, since the footprint fits. From 10 to 40 against 20 to
        // 80 gives -10 and 0, so the view moves by -10.
        return std::min(0.0, low - clearLow) + std::max(0.0, high - clearHigh);
    };
    const QPointF by(shift(footprint.left(), footprint.right(), clear.left(), clear.right()),
                     shift(footprint.top(), footprint.bottom(), clear.top(), clear.bottom()));
    // A footprint too wide for the clear part may already be centred, and then there is nothing to
    // move.
    if (by.isNull())
        return;
    BoardCamera moved = settled;
    moved.MoveTo(settled.Position() + by);
    if (returnTo && viewChanges == changesAtReturn)
        returnTo = moved.Position();
    else
        GlideTo(moved.Position());
}

void DraggableBoard::Publish()
{
    // The bound properties are set before the checks below, so they follow the camera even when
    // nothing can be saved.
    CurrentPosition = camera.Position();
    CurrentZoom = camera.Zoom();
    View = camera.ToBoard(QRectF({}, camera.Viewport()));

    Options* options = PlayerOptions();
    if (!options || !isMeasured || currentGameType.isNull())
        return;
    if (currentGameType == CORE_GAME)
        options->SetWorkshopViewPos(camera.ToText());
    else
        options->SetEventViewPos(camera.ToText());
}

} // namespace wrenfall

#include "moc_DraggableBoard.cpp"
