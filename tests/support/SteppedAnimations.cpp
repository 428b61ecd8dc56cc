/*
 * Installs itself as Qt's animation driver and keeps an endless animation running; Advance raises
 * the elapsed time before it lets Qt read it.
 */
#include "support/SteppedAnimations.h"

namespace wrenfall {

SteppedAnimations::SteppedAnimations()
{
    install();
    endlessAnimation.setLoopCount(-1);
    endlessAnimation.start();
}

SteppedAnimations::~SteppedAnimations()
{
    endlessAnimation.stop();
    uninstall();
}

void SteppedAnimations::Advance(double seconds)
{
    elapsedMs += seconds * 1000;
    advance();
}

} // namespace wrenfall
