#include "ui/animations/BeatLoop.h"

#include "engine/time/BeatGate.h"
#include "engine/time/FrameLoop.h"

#include <QEasingCurve>
#include <QPointer>

#include <cmath>

namespace wrenfall {

void BeatLoop::SetRunning(bool running)
{
    if (std::exchange(isRunning, running) == running)
        return;
    emit runningChanged();
    if (!running && !settles)
        stepping.reset();
    // A loop that settles, stopped and started again before its round ended, goes on from where it stands.
    if (running && !stepping && FrameLoop::Instance) {
        roundTime = 0;
        stepping = FrameLoop::Instance->EveryFrame([this](float elapsed) { Step(elapsed); });
        Show(0, 0);
    }
}

void BeatLoop::SetSeconds(qreal newSeconds)
{
    if (!(newSeconds > 0) || newSeconds == seconds)
        return;
    seconds = newSeconds;
    emit secondsChanged();
}

void BeatLoop::SetSettles(bool newSettles)
{
    if (std::exchange(settles, newSettles) != newSettles)
        emit settlesChanged();
}

void BeatLoop::Step(float elapsed)
{
    roundTime += elapsed;
    if (roundTime >= seconds) {
        if (!isRunning) {
            stepping.reset();
            return Show(0, 0);
        }
        roundTime = std::fmod(roundTime, seconds);
        // What the round's end sets off may stop the loop, or end the layout that holds it.
        const QPointer self(this);
        emit looped();
        if (!self || !stepping)
            return;
    }
    if (!BeatGate::IsShowingFrame())
        return;
    const double share = roundTime / seconds;
    const double half = share * 2;
    static const QEasingCurve curve(QEasingCurve::InOutQuad);
    Show(curve.valueForProgress(half <= 1 ? half : 2 - half), share);
}

void BeatLoop::Show(qreal shown, qreal shownProgress)
{
    if (std::exchange(value, shown) != shown)
        emit valueChanged();
    if (std::exchange(progress, shownProgress) != shownProgress)
        emit progressChanged();
}

} // namespace wrenfall

#include "moc_BeatLoop.cpp"
