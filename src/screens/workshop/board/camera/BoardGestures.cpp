/*
 * Turns presses, drags, touches, wheel turns and zoom keys on this item into calls to the shared
 * board camera. Positions are flipped first, as the camera counts y upward from the lower edge.
 * Once a frame the item also reports its size and covered margins, and then looks at the keys. A
 * gesture ends when the camera is handed an empty list of touches.
 */
#include "screens/workshop/board/camera/BoardGestures.h"

#include "engine/Engine.h"
#include "screens/workshop/board/camera/DraggableBoard.h"

#include <QCursor>
#include <QQuickWindow>

namespace wrenfall {

BoardGestures::BoardGestures(QQuickItem* parent)
    : QQuickItem(parent), everyFrame(FrameLoop::Instance->EveryFrame([this](float) { Update(); }))
{
    setAcceptedMouseButtons(Qt::LeftButton | Qt::MiddleButton);
    setAcceptTouchEvents(true);
}

void BoardGestures::Update()
{
    // KeyStep asks the window for its focus item, so there must be a window by then.
    if (!window() || !isVisible() || size().isEmpty())
        return;
    DraggableBoard& board = *DraggableBoard::Instance;
    // This comes before the zoom, so that FreeArea answers with this frame's size and margins.
    board.SetScreen(*this, QMarginsF(coveredWidth, coveredTop, coveredRight, coveredBottom), coveredTopWidth);
    if (const double step = KeyStep(); step != 0)
        board.OnZoom(step, mouse ? Flipped(mapFromScene(*mouse)) : board.FreeArea().center());
}

double BoardGestures::KeyStep() const
{
    const QQuickItem* focus = window()->activeFocusItem();
    if (focus && focus->flags().testFlag(ItemAcceptsInputMethod))
        return 0; // the player is typing

    // Most keyboards have the plus on the equals key.
    const Keyboard& keys = Engine::Instance->Keys;
    if (keys.WentDown(Qt::Key_Plus) || keys.WentDown(Qt::Key_Equal))
        return -DraggableBoard::KEY_STEP;
    return keys.WentDown(Qt::Key_Minus) ? DraggableBoard::KEY_STEP : 0;
}

void BoardGestures::mousePressEvent(QMouseEvent* event)
{
    emit touched();
    setCursor(Qt::ClosedHandCursor);
    // The press counts as the first point of the drag: OnTouches sees the count go from none to
    // one, so it only stores the point.
    mouseMoveEvent(event);
}

void BoardGestures::mouseMoveEvent(QMouseEvent* event)
{
    DraggableBoard::Instance->OnTouches(std::array{Flipped(event->position())});
}

void BoardGestures::touchEvent(QTouchEvent* event)
{
    if (event->type() == QEvent::TouchCancel)
        return LetGo();
    if (event->isBeginEvent())
        emit touched();

    std::vector<QPointF> fingers;
    for (const QEventPoint& point : event->points()) {
        // The event still lists a finger that has just lifted. Leaving it out changes the count,
        // so the remaining finger starts afresh instead of making the view jump.
        if (point.state() != QEventPoint::Released)
            fingers.push_back(Flipped(point.position()));
    }
    DraggableBoard::Instance->OnTouches(fingers);
}

void BoardGestures::LetGo()
{
    unsetCursor();
    if (DraggableBoard::Instance)
        DraggableBoard::Instance->OnTouches({});
}

void BoardGestures::wheelEvent(QWheelEvent* event)
{
    // Two notches away from the player are 240, so 2 here and a step of -0.2, the same sign as the
    // plus key.
    const double notches = event->angleDelta().y() / double{QWheelEvent::DefaultDeltasPerStep};
    DraggableBoard::Instance->OnZoom(-notches * DraggableBoard::WHEEL_NOTCH, Flipped(event->position()));
}

// The keys zoom around the mouse whatever it is over, and hover events would stop at the first control.
bool BoardGestures::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::MouseMove)
        mouse = static_cast<QMouseEvent*>(event)->scenePosition();
    else if (event->type() == QEvent::Leave)
        mouse.reset();
    // False lets the event go on to the control it was meant for.
    return false;
}

void BoardGestures::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange && data.window)
        data.window->installEventFilter(this);
}

} // namespace wrenfall

#include "moc_BoardGestures.cpp"
