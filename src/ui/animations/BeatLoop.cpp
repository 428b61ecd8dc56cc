#include "ui/animations/BeatLoop.h"

#include "engine/time/BeatGate.h"
#include "engine/time/FrameLoop.h"

#include <QEasingCurve>

#include <cmath>

namespace wrenfall {

void BeatLoop::SetRunning(bool running)
{
    if (std::exchange(isRunning, running) == running)
        return;
    emit runningChanged();
    // A loop that stopped and starts again before its round ended goes on from where it stands.
    if (running && !stepping && FrameLoop::Instance) {
        roundTime = 0;
        stepping = FrameLoop::Instance->EveryFrame([this](float elapsed) { Step(elapsed); });
    }
}

void BeatLoop::SetSeconds(qreal newSeconds)
{
    if (!(newSeconds > 0) || newSeconds == seconds)
        return;
    seconds = newSeconds;
    emit secondsChanged();
}

void BeatLoop::Step(float elapsed)
{
    roundTime += elapsed;
    if (roundTime >= seconds) {
        if (!isRunning) {
            stepping.reset();
            return Show(0);
        }
        roundTime = std::fmod(roundTime, seconds);
    }
    if (!BeatGate::IsShowingFrame())
        return;
    const double half = roundTime / seconds * 2;
    static const QEasingCurve curve(QEasingCurve::InOutQuad);
    Show(curve.valueForProgress(half <= 1 ? half : 2 - half));
}

void BeatLoop::Show(qreal shown)
{
    if (std::exchange(value, shown) != shown)
        emit valueChanged();
}

} // namespace wrenfall

#include "moc_BeatLoop.cpp"
