#pragma once

#include <QMarginsF>
#include <QRectF>
#include <QString>

#include <array>

namespace wrenfall {

/// What part of the board is in view. Board points count from the board's middle, and screen points, in layout units,
/// from the bottom left corner of the view; y points up in both. Every move ends within the bounds.
class BoardCamera {
public:
    using Fingers = std::array<QPointF, 2>;

    static constexpr QRectF BOARD{-2000, -1500, 4000, 3000};
    /// The bounds of `Size`.
    static constexpr double MIN_ZOOM = 100;
    static constexpr double MAX_ZOOM = 900;
    /// The share of the size that one unit of zoom changes.
    static constexpr double MOUSE_WHEEL_STEP = 0.75;
    /// The unit, on the screen, of the margins that let the board's edges come out from under the panels.
    static constexpr double UI_WIDTH = 120;

    /// Starts in the board's middle, at the size that suits the view.
    BoardCamera(QSizeF viewport, double canvasScale);

    QPointF Position() const { return position; }
    /// Half the height of the view, in board units.
    double Size() const { return size; }
    QSizeF Viewport() const { return viewport; }
    /// Board units per layout unit.
    double Zoom() const { return 2 * size / viewport.height(); }

    QPointF ToBoard(QPointF screen) const { return position + (screen - Middle()) * Zoom(); }
    QRectF ToBoard(const QRectF& screen) const { return {ToBoard(screen.topLeft()), screen.size() * Zoom()}; }
    QPointF ToScreen(QPointF board) const { return Middle() + (board - position) / Zoom(); }

    /// `topMargin` is in margin units. `covered` is how much of each side of the view lies under the controls over the
    /// board, in screen points; the view may pass each edge of the board so far that a unit there comes out from under
    /// them.
    void Reframe(QSizeF newViewport, double topMargin, const QMarginsF& covered = {});
    void MoveTo(QPointF wanted);
    /// Brings the board point at `from` to `to`.
    void Pan(QPointF from, QPointF to) { MoveTo(position + (from - to) * Zoom()); }
    void Pinch(const Fingers& from, const Fingers& to);
    /// Around `pointer`. A negative step zooms in.
    void ZoomStep(double step, QPointF pointer);

    /// "x;y;size".
    QString ToText() const;
    /// A text that is no view changes nothing.
    void Restore(const QString& text);

private:
    QPointF Middle() const { return {viewport.width() / 2, viewport.height() / 2}; }
    void Resize(double wanted);
    /// Moves so that `board` lies at `screen`.
    void Align(QPointF board, QPointF screen) { MoveTo(board - (screen - Middle()) * Zoom()); }

    QSizeF viewport;
    double topMargin = 0;
    QMarginsF covered;
    QPointF position;
    double size = MIN_ZOOM;
};

} // namespace wrenfall
