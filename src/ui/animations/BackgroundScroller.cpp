/*
 * Draws a random velocity once, always rightward with a slight vertical part, and moves the item
 * by it in each frame.
 */
#include "ui/animations/BackgroundScroller.h"

#include "engine/Engine.h"

namespace wrenfall {
namespace {

// Jumps to the opposite edge and drops the overshoot: 1053 between -50 and 1050 gives -50.
double Wrapped(double value, double low, double high) { return value > high ? low : value < low ? high : value; }

} // namespace

BackgroundScroller::BackgroundScroller()
    : moveVector{Engine::Instance->Random.Range(10.0f, 30.0f), Engine::Instance->Random.Range(-5.0f, 5.0f)},
      update(FrameLoop::Instance->EveryFrame([this](float elapsed) { Drift(elapsed); }))
{
}

void BackgroundScroller::Drift(float elapsed)
{
    // A hidden item keeps its place and goes on from there when shown again.
    if (!isVisible())
        return;
    const QPointF next = position() + moveVector * elapsed;
    setPosition({Wrapped(next.x(), driftArea.left(), driftArea.right()),
                 Wrapped(next.y(), driftArea.top(), driftArea.bottom())});
}

} // namespace wrenfall

#include "moc_BackgroundScroller.cpp"
