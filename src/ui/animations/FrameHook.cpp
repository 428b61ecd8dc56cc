/*
 * Keeps a late-phase subscription only while `running` holds and turns each call into a signal;
 * setting the same state again leaves the subscription untouched.
 */
#include "ui/animations/FrameHook.h"

#include "engine/time/FrameLoop.h"

namespace wrenfall {

void FrameHook::SetRunning(bool running)
{
    if (std::exchange(isRunning, running) == running)
        return;
    stepping.reset();
    if (running && FrameLoop::Instance)
        stepping = FrameLoop::Instance->EveryFrame([this](float) { emit stepped(); }, FramePhase::Late);
    emit runningChanged();
}

} // namespace wrenfall

#include "moc_FrameHook.cpp"
