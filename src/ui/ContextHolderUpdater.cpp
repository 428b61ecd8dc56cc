/*
 * Looks the view model up again in every frame, so one that has been replaced gets no further
 * updates.
 */
#include "ui/ContextHolderUpdater.h"

#include "engine/binding/UpdatedContext.h"
#include "engine/time/FrameLoop.h"

namespace wrenfall {

ContextHolderUpdater::ContextHolderUpdater()
{
    update = FrameLoop::Instance->EveryFrame([this](float elapsed) {
        // A holder without a view model yields null here, not Shown, and the cast below then skips
        // the frame.
        Context* shown = Holder ? Holder->property("context").value<Context*>() : Shown.data();
        if (auto* context = qobject_cast<UpdatedContext*>(shown))
            context->Update(elapsed);
    });
}

} // namespace wrenfall

#include "moc_ContextHolderUpdater.cpp"
