/*
 * Installs or removes an animation clock that stands at 0 when the hold changes, and leaves the
 * clock alone unless the software renderer runs without a threaded loop.
 */
#include "app/AnimationHold.h"

#include <QQuickWindow>

namespace wrenfall {

void AnimationHold::Hold(bool hold)
{
    if (hold == isHeld || !LoopLeavesAnimationsToQt())
        return;
    isHeld = hold;
    if (hold)
        install();
    else
        uninstall();
}

bool AnimationHold::LoopLeavesAnimationsToQt() const
{
    const QSGRendererInterface* renderer = window.rendererInterface();
    return renderer && renderer->graphicsApi() == QSGRendererInterface::Software
        && qEnvironmentVariable("QSG_RENDER_LOOP") != u"threaded";
}

} // namespace wrenfall
