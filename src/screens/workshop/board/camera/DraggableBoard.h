#pragma once

#include "engine/Singleton.h"
#include "engine/binding/Context.h"
#include "engine/time/Sequence.h"
#include "screens/workshop/board/camera/BoardCamera.h"

#include <array>
#include <optional>
#include <span>

class QQuickItem;

namespace wrenfall {

/// The camera over the board of whichever workshop is shown. It follows the player's gestures, and keeps each
/// workshop's view in the options. Screen points are the camera's.
class DraggableBoard : public wrenfall::Context, public Singleton<DraggableBoard> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QRectF Extent MEMBER extent CONSTANT)
    BOUND(QPointF, CurrentPosition)
    /// Board units per layout unit.
    BOUND(double, CurrentZoom, 1)
    /// What the view shows, in board units.
    BOUND(QRectF, View)

public:
    /// The zoom of one press of a plus or minus key, and of one notch of the wheel.
    static constexpr double KEY_STEP = 0.5;
    static constexpr double WHEEL_NOTCH = 0.1;

    DraggableBoard();

    const BoardCamera& Camera() const { return camera; }
    /// The part of the view that the side panel leaves free.
    QRectF FreeArea() const;
    /// The part that nothing over the board covers: clear of the side panel, the column of shop items and the band of
    /// the offers in the corner, whether or not they show now.
    QRectF ClearArea() const;
    /// What lies over the board, whether or not it shows now: the side panel, the column of shop items, the offers
    /// with whatever shares their band, and the tutorial's words along the foot. Screen points.
    std::array<QRectF, 4> Covers() const;
    /// The board point under the middle of an item, which may lie anywhere in the window.
    QPointF BoardPointOf(const QQuickItem& item) const;

    /// Takes up that workshop's saved view; without one, the view stays.
    void ShowWorkshop(const QString& gameType);
    /// The layout reports where it shows the board, every frame, and how much of each side lies under its controls:
    /// the left is the side panel's. The band along the top is covered only so far in from the right edge.
    void SetScreen(const QQuickItem& item, const QMarginsF& covered, double topWidth);

    /// The fingers that are down now. Only the first two count.
    void OnTouches(std::span<const QPointF> touches);
    void OnZoom(double step, QPointF pointer);
    /// Eases there, unless the player takes over.
    void GlideTo(QPointF position);
    /// Where the view comes to rest: where a closing panel will take it back to, or where it is headed, or where it is.
    QPointF SettledPosition() const;
    /// The camera as it will stand at `SettledPosition`.
    BoardCamera SettledCamera() const;
    /// A panel moves the view away from here: when it closes, the view may come back, unless the player has moved it.
    void ExpectReturn(QPointF position);
    /// The view to come back to, if the player has not moved it since; it is forgotten.
    std::optional<QPointF> TakeReturn();
    /// Whether the settled view shows the whole of `footprint`, in board units, clear of what covers the board.
    bool ShowsWhole(const QRectF& footprint) const;
    /// Unless the settled view shows the whole of `footprint`, in board units, clear of what covers the board, moves it
    /// by the least that brings the footprint into the part that nothing covers. A view that a panel will take back is
    /// moved when it does.
    void BringIntoView(const QRectF& footprint);
    /// Counts the player's pans, pinches and zoom steps, and the switches to the other workshop's view, so that others
    /// can tell whether the view they left is still the one shown.
    int ViewChanges() const { return viewChanges; }
    /// A finger or the mouse button is down on the board.
    bool IsHeld() const { return !oldTouches.empty(); }
    /// Applies the bounds again when the player has changed the scale of the screens.
    void ClampAfterScale();

signals:
    /// The camera is about to show the other workshop: a move of this one's view that waits must start now.
    void leavingWorkshop();

private:
    void RestoreView();
    void Reframe(QSizeF viewport);
    void Publish();

    QRectF extent = BoardCamera::BOARD;
    BoardCamera camera;
    QPointer<const QQuickItem> screen;
    /// Until a layout has reported, the viewport is a guess, and the view is not saved.
    bool isMeasured = false;
    QMarginsF covered;
    double coveredTopWidth = 0;
    QString currentGameType;
    std::vector<QPointF> oldTouches;
    int viewChanges = 0;
    Sequence glide;
    QPointF glideTarget;
    std::optional<QPointF> returnTo;
    int changesAtReturn = 0;
};

} // namespace wrenfall
