#include "app/FrameAnimations.h"

#include <QQuickWindow>

namespace wrenfall {

FrameAnimations::~FrameAnimations()
{
    if (isInstalled)
        uninstall();
}

void FrameAnimations::Step(float seconds)
{
    if (!isDecided && window.rendererInterface()) {
        isDecided = true;
        isInstalled = LoopLeavesAnimationsToQt();
        if (isInstalled)
            install();
    }
    // Advancing a driver with nothing to run would start it again, and it would look busy for ever.
    if (!isInstalled || !isRunning())
        return;
    elapsedMs += static_cast<double>(seconds) * 1000;
    advance();
}

bool FrameAnimations::LoopLeavesAnimationsToQt() const
{
    const QSGRendererInterface* renderer = window.rendererInterface();
    return renderer && renderer->graphicsApi() == QSGRendererInterface::Software
        && qEnvironmentVariable("QSG_RENDER_LOOP") != u"threaded";
}

} // namespace wrenfall
